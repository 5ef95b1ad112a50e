#pragma once

#include "platform/scene/Component.h"

#include <string>

class TextWidget;
class ViewTransitionEvents;

// A short message over the game, shown until it is hidden or for a while.
class FloatingToastView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<TextWidget> floatingText;

    // Either replaces what is shown, and calls off the hiding that an earlier timed message left pending.
    void Show(std::string message);
    void Show(std::string message, float secondsShown); // Game time.
    void Hide();

private:
    RoutineHandle showRoutine;
};
