#pragma once

#include "platform/scene/Component.h"

class TextWidget;

// The warning that a run is nearly over, with the seconds left.
class RemainingTimeToastView : public Component {
public:
    Handle<TextWidget> timeRemainingTxt;
    bool hasDuration = true;
    float duration = 2; // seconds shown

    void SetUp(int remainingTime);
    // Each show hides the toast `duration` seconds later, whatever an earlier show left pending.
    void Show();
    void Hide();
};
