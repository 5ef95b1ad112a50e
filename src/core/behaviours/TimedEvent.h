#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// Calls its list a while after it is triggered.
class TimedEvent : public Component {
public:
    Event<> Events;
    float delay = 0; // Seconds of game time.

    void TriggerTimedEvent() {
        StartAfter(delay, {this, [this] { Events.Invoke(); }});
    }
};
