#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// Calls its list each time it is disabled, as its object is deactivated or destroyed too.
class OnDisabled : public Component {
public:
    Event<> Disabled;

    void OnDisable() override { Disabled.Invoke(); }
};
