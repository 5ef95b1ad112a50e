#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class ImageWidget;
class TextWidget;

// The action meter that lies on the water under the own avatar: a quarter circle that fills with action points, a
// second layer catching up slowly behind the first, glowing once full.
class ActionSliderPanel : public Component {
public:
    static constexpr float catchUpSpeed = 0.1f; // Fill a second.
    static constexpr float enlargedOffset = 5.5f;

    float fillLimit = 0.25f; // The fill that means full: a quarter of the radial images.
    // Behind, then the layer that jumps ahead, then the one that catches up.
    Handle<ImageWidget> backgroundFill, progressFill, mainFill;
    Handle<TextWidget> doubleTapImg; // Shown while full.
    Handle<TextWidget> dashImg;      // Mordax's action.
    Handle<TextWidget> superShotImg; // A boat's action.
    bool isShark = false;            // The form that the meter shows.

    Color backgroundColor = Color::black;
    Color progressColor{0, 1, 0, 1};
    Color boatColor{0, 0, 1, 1};
    Color sharkColor{1, 0, 0, 1};
    Color completePingColor{1, 0.92f, 0.016f, 1};
    Color completePongColor{1, 0.92f, 0.016f, 1};

    float zOffset = 0; // How far behind its target it sits, along -z.
    Handle<SceneObject> target;

    void OnStart() override;

    void ResetFill(bool toShark, float toAmount);
    void AddPoints(float amount);
    // At each level change of the own avatar.
    void OffsetAndScale();
    void SetTarget(Handle<SceneObject> newTarget);
    // While the own avatar is out.
    void HideSlider();
    void ShowSlider();

    float MainFill() const;
    float ProgressFill() const;

private:
    void PaintForm();
    void Complete();
    Routine CatchUp();
    Routine PingPong();
    Routine Follow();

    RoutineHandle catchUp, follow;
};
