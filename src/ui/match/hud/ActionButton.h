#pragma once

#include "platform/scene/Component.h"

#include <functional>

class ActionSliderPanel;
class Button;
class Slider;

// One action's button, with a slider under it that shows the points.
struct ActionInfo {
    Handle<SceneObject> holder;
    Handle<Slider> actionSlider;
    Handle<Button> action;
};

// What the action buttons need of the avatar that this device steers; the avatar hands it over when it gains control.
struct ActionOwner {
    std::function<bool()> isControlledHere; // Points for an avatar steered elsewhere are ignored.
    Action heavyShot;                       // The boat's shot at Mordax.
    Action startBoostMordax;                // Mordax's burst of speed.
};

// The special actions of the own avatar: one counter of action points from 0 to 100 shared by both forms, a button
// for each when the player has switched them on, and the meter on the water. At 100 the action is ready.
class ActionButton : public Component {
public:
    static constexpr float readyPoints = 100;
    static constexpr std::string_view settingKey = "ActionButton";

    ActionInfo boatAction, sharkAction;
    ActionOwner owner;
    Handle<Component> shootRadar; // The owner's radar, kept here for the owner.
    float actionPoints = 0;
    Handle<ActionSliderPanel> actionSlider; // Made by the avatar, which also sets it.

    void OnStart() override;

    void ResetBoatActionPoints();
    void ResetSharkActionPoints();
    void AddBoatActionPoints(float points);
    void AddSharkActionPoints(float points);
    void BoatActionShoot();
    void SharkActionBoost();
    // Starts the boost with no check of the points.
    void BootMordax();
    // Shows the button of the form the avatar has now, and hides the other.
    void ShowActionsOf(bool isShark);

    bool IsReady() const { return actionPoints >= readyPoints; }

private:
    bool IsOwnerControlledHere() const { return owner.isControlledHere && owner.isControlledHere(); }
    void Reset(const ActionInfo& info, bool isShark);
    void Add(const ActionInfo& info, float points);
};
