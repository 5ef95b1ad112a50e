#pragma once

#include "platform/scene/Component.h"

class Button;
class ViewTransitionEvents;

// How to play, before the countdown of a first run that has no stage tutorial: one tap anywhere goes on.
class OnboardingView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<Button> tapToContinueButton;

    void SetContinueCallback(Action callback);
    void Show();
    void OnContinueTapped();
    void Hide();

private:
    Action contCallback;
};
