#pragma once

#include "platform/scene/Component.h"

class ActionSliderPanel;
class PlayerBehavior;
class Radar;
class SceneObject;

// One form's half of the action button; Holder is what shows for that form.
struct ActionInfo {
    Handle<SceneObject> holder;
    SceneObject* Holder() const { return holder.Get(); }
};

// The HUD's action button: the heavy shot of a boat, the dash of Mordax, each once its points reach 100.
class ActionButton : public Component {
public:
    Handle<PlayerBehavior> owner;
    Handle<Radar> shootRadar;
    float actionPoints = 0; // One count, shared by both bars.
    Handle<ActionSliderPanel> actionSlider;
    ActionInfo boatAction, sharkAction;

    const ActionInfo& BoatAction() const { return boatAction; }
    const ActionInfo& SharkAction() const { return sharkAction; }

    void BoatActionShoot();
    void SharkActionBoost();
};
