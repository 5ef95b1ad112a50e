#pragma once

#include "platform/events/Handler.h"

#include <algorithm>
#include <memory>
#include <vector>

// Ends one subscription early. Dropping it ends nothing: a subscription lasts as long as its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> isCancelled) : isCancelled(std::move(isCancelled)) {}

    // Takes effect at once, even in the middle of a call to the subscribers.
    void Cancel() const {
        if (const auto flag = isCancelled.lock())
            *flag = true;
    }

private:
    std::weak_ptr<bool> isCancelled;
};

// A list of handlers, called in the order in which they were added. A call goes to those who were subscribed when it
// began, so handlers may add, remove and even destroy the event. The same handler added twice is called twice.
template <class... Args>
class Event {
public:
    Subscription Add(Handler<Args...> handler) {
        std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber->IsLive(); });
        const auto& added = subscribers.emplace_back(std::make_shared<Subscriber>(std::move(handler)));
        return Subscription(std::shared_ptr<bool>(added, &added->isCancelled));
    }
    template <class Owner, class Callable>
    Subscription Add(const Owner& owner, Callable callable) {
        return Add({owner, std::move(callable)});
    }

    // Removes the last subscription of the same object and method, if there is one.
    void Remove(const Handler<Args...>& handler) {
        const auto found = std::find_if(subscribers.rbegin(), subscribers.rend(),
                                        [&](const auto& subscriber) { return subscriber->handler == handler; });
        if (found != subscribers.rend())
            subscribers.erase(std::next(found).base());
    }
    template <class Owner, class Method>
    void Remove(const Owner& owner, Method method) {
        Remove({owner, method});
    }

    void RemoveAllOf(const Tracked& owner) {
        std::erase_if(subscribers, [&](const auto& subscriber) { return subscriber->handler.BelongsTo(owner); });
    }
    void Clear() { subscribers.clear(); }

    bool IsEmpty() const {
        return std::ranges::none_of(subscribers, [](const auto& subscriber) { return subscriber->IsLive(); });
    }

    void Invoke(Args... args) const {
        const auto snapshot = subscribers;
        for (const auto& subscriber : snapshot)
            if (!subscriber->isCancelled)
                subscriber->handler(args...);
    }

private:
    struct Subscriber {
        Handler<Args...> handler;
        bool isCancelled = false;

        bool IsLive() const { return !isCancelled && handler; }
    };

    std::vector<std::shared_ptr<Subscriber>> subscribers;
};
