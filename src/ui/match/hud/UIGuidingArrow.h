#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

class Camera;
class PaintedWidget;
class WidgetRect;

// Points the player to the shark being hunted: the current Mordax, or the opening shark before anyone is Mordax. While
// the target is off screen, or near an edge, a pulsing arrow sits on the screen's border in its direction and grows
// as it comes closer; while the target is in view a marker appears over it.
class UIGuidingArrow : public Component {
public:
    static constexpr int groundLayer = 13;
    static constexpr float groundRayLength = 600;

    Handle<Camera> uiCamera; // Of the HUD's canvas; none for a canvas over the screen.
    Handle<SceneObject> target;
    Handle<WidgetRect> pointerRectTransform; // Turned to point, held to the border, scaled.
    Handle<WidgetRect> mordaxIcon;           // Stays upright inside the pointer.
    // These two may stand inside the pointer; they show and hide by their own flags, not with its images.
    Handle<SceneObject> pulseVFX;     // While at the border.
    Handle<SceneObject> appearVFX;    // While the target is in view; its animator has the state "Appear".
    float minPointerSize = 0;         // At maxResizeDistance and beyond.
    float maxPointerSize = 0;         // At distance 0.
    float maxResizeDistance = 0;      // World units.
    float borderSize = 30;            // Pixels.
    float iPhoneXTopBorderSize = 100; // Pixels, below the notch of a tall phone.
    bool isIphoneX = false;

    const Handle<SceneObject>& Target() const { return target; }
    void SetTarget(Handle<SceneObject> newTarget) { target = newTarget; }

    void OnWake() override;
    void OnLateFrame() override;

    // Where the main camera looks at the water, with y 0.
    static Vec3 GroundPoint(const Camera& camera);

private:
    void ShowImages(bool shown);

    std::vector<Handle<PaintedWidget>> pointerImages;
};
