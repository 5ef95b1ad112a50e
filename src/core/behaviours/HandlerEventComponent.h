#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Tarsk::Gui {

// A list of calls that content sets up, for others to set off.
class HandlerEventComponent : public Component {
public:
    Event<> handlers;

    Event<>& Handlers() { return handlers; }
    void Invoke() const { handlers.Invoke(); }
};

} // namespace Tarsk::Gui
