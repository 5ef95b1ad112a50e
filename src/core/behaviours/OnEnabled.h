#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// Calls its list a while after each time it is enabled, unless its object is deactivated first.
class OnEnabled : public Component {
public:
    Event<> Enable;
    float enableDelayTime = 0; // Seconds of game time.

    void OnEnable() override { Start(WaitToEnable()); }

private:
    Routine WaitToEnable();
};
