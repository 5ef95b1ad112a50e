#pragma once

#include "platform/scene/Component.h"

class TextWidget;
class ViewTransitionEvents;

// A number that comes and goes with its view's transitions, such as the coins of a run.
class NumberCounterView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<TextWidget> numberText;

    // Plain digits, without grouping.
    void SetNumber(int number);
    void Show();
    void Hide();
};
