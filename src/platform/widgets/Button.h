#pragma once

#include "platform/widgets/Control.h"

class Button final : public Control {
public:
    // Invoking it is a click, whether or not the button is usable.
    WidgetEvent<> clicked;
    // A tap on the button while it is greyed out (not interactable), so that it can say no. A button that a canvas
    // group holds back, as during a transition, stays silent.
    WidgetEvent<> refused;

    void OnClick(const PointerData& pointer) override {
        if (IsUsable())
            clicked.Invoke();
        else if (IsGreyedOut())
            refused.Invoke();
    }
};
