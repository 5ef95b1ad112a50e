#pragma once

#include "platform/events/Event.h"

// A value that gives itself to each subscriber at once, and again whenever it changes.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T first) : value(std::move(first)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value; }

    void Set(T next) {
        if (next == value)
            return;
        value = next;
        changed.Invoke(next); // Not `value`, which a subscriber may set again.
    }

    Subscription Subscribe(Handler<const T&> handler) {
        const Subscription subscription = changed.Add(handler);
        handler(T(value));
        return subscription;
    }
    template <class Owner, class Callable>
    Subscription Subscribe(const Owner& owner, Callable callable) {
        return Subscribe({owner, std::move(callable)});
    }

    // For those who do not want the present value.
    Event<const T&> changed;

private:
    T value{};
};
