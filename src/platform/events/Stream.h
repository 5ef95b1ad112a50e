#pragma once

#include "platform/events/Event.h"

// The listening side of a source of values: it can be subscribed to, but not published into.
template <class T>
class Stream {
public:
    explicit Stream(std::shared_ptr<Event<const T&>> channel) : channel(std::move(channel)) {}

    Subscription Subscribe(Handler<const T&> handler) const { return channel->Add(std::move(handler)); }
    template <class Owner, class Callable>
    Subscription Subscribe(const Owner& owner, Callable callable) const {
        return Subscribe({owner, std::move(callable)});
    }

private:
    std::shared_ptr<Event<const T&>> channel;
};
