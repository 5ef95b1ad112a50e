#pragma once

#include "platform/events/Event.h"

// An event of a widget. What content binds is kept apart from the listeners that are added in play: it is called
// first, and neither Remove nor Clear touches it.
template <class... Args>
class WidgetEvent : private Event<Args...> {
    using Listeners = Event<Args...>;

public:
    using Listeners::Add, Listeners::Remove, Listeners::RemoveAllOf, Listeners::Clear;

    void Bind(Handler<Args...> handler) { bound.Add(std::move(handler)); }
    template <class Owner, class Callable>
    void Bind(const Owner& owner, Callable callable) {
        bound.Add(owner, std::move(callable));
    }

    void Invoke(Args... args) const {
        // A bound handler that closes a window must not keep the press from the listeners that the closing removes.
        const Listeners listeners = *this;
        bound.Invoke(args...);
        listeners.Invoke(args...);
    }

private:
    Event<Args...> bound;
};
