#pragma once

#include "platform/widgets/Control.h"

class Button final : public Control {
public:
    // Invoking it is a click, whether or not the button is usable.
    WidgetEvent<> clicked;

    void OnClick(const PointerData& pointer) override {
        if (IsUsable())
            clicked.Invoke();
    }
};
