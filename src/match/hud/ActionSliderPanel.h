#pragma once

#include "platform/scene/Component.h"

// The world-space arc around the controlled avatar that fills toward its action.
class ActionSliderPanel : public Component {
public:
    bool isHidden = false;

    // Paints the arc clear while the avatar is out; ShowSlider brings back the colours of the current form.
    void HideSlider() { isHidden = true; }
    void ShowSlider() { isHidden = false; }
};
