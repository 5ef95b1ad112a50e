#pragma once

#include "ui/common/ArcMeter.h"

class TextWidget;

// The action meter that lies on the water under the own avatar: it fills with action points in the colour of the
// avatar's form and names the action that it is for.
class ActionSliderPanel : public ArcMeter {
public:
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

    void OnStart() override;

    void ResetFill(bool toShark, float toAmount);
    // While the own avatar is out.
    void HideSlider();
    void ShowSlider();

private:
    void PaintForm();
    void Complete() override;
    std::pair<Color, Color> GlowColors() const override { return {completePingColor, completePongColor}; }
};
