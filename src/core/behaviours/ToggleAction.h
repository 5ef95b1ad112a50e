#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace GlimmetUI {

// Alternates between two lists. While `toggleOn` is set, the next toggle calls the on-events.
class ToggleAction : public Component {
public:
    bool toggleOn = false;
    Event<> onEvents;
    Event<> offEvents;

    void CallNextToggleableAction() {
        (toggleOn ? onEvents : offEvents).Invoke();
        toggleOn = !toggleOn;
    }

    // With true, the next toggle calls the off-events.
    void SetNextState(bool nextState) { toggleOn = !nextState; }

    // Acts only when the last toggle called the on-events.
    void CallOffActionIfOn() {
        if (toggleOn)
            return;
        offEvents.Invoke();
        toggleOn = true;
    }
};

} // namespace GlimmetUI
