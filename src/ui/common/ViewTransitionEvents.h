#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// Shows and hides the view that it sits on. What that looks like is up to the handlers that content binds.
class ViewTransitionEvents : public Component {
public:
    bool leaveEnabledAfterOutro = false;
    float disableOutroDelay = 0.6f; // Seconds of game time.
    Event<> intro;
    Event<> outro;

    // Also calls off the deactivation that an earlier outro left pending.
    void PlayIntro();
    void PlayOutro();
    // An outro has run and the view waits out its delay before it goes.
    bool IsClosing() const { return deactivation.IsRunning(); }

private:
    RoutineHandle deactivation;
};
