#pragma once

#include "platform/events/Event.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Qeld {

// The listening side of a subject that a component feeds, which can be narrowed and mapped without a subject of its
// own. The component keeps the subject: once it lets go, the subject's subscribers hear nothing more, and subscribing
// gives nothing.
template <class T>
class Observable {
public:
    using Observer = Handler<const T&>;

    // Yields nothing, ever.
    Observable() = default;
    explicit Observable(std::function<Subscription(Observer)> subscribe) : subscribe(std::move(subscribe)) {}

    static Observable Of(const std::shared_ptr<Event<const T&>>& subject) {
        return Observable([weak = std::weak_ptr(subject)](Observer observer) {
            const auto live = weak.lock();
            return live ? live->Add(std::move(observer)) : Subscription();
        });
    }

    Subscription Subscribe(Observer observer) const {
        return subscribe ? subscribe(std::move(observer)) : Subscription();
    }
    template <class Owner, class Callable>
    Subscription Subscribe(const Owner& owner, Callable callable) const {
        return Subscribe({owner, std::move(callable)});
    }

    // The predicate is asked as each value passes, so it may read state that changes after subscribing.
    template <std::predicate<const T&> Predicate>
    Observable Where(Predicate predicate) const {
        return Observable([source = *this, predicate = std::move(predicate)](Observer observer) {
            return source.Relay(std::move(observer), [predicate](const Observer& next, const T& value) {
                if (predicate(value))
                    next(value);
            });
        });
    }

    template <class Function, class U = std::decay_t<std::invoke_result_t<const Function&, const T&>>>
    Observable<U> Select(Function function) const {
        return Observable<U>([source = *this, function = std::move(function)](Handler<const U&> observer) {
            return source.Relay(std::move(observer),
                                [function](const Handler<const U&>& next, const T& value) { next(function(value)); });
        });
    }

private:
    // Subscribes a stand-in that passes values on to `observer`. The stand-in belongs to no one, so it lets go by
    // itself once the observer's owner has ended.
    template <class Next, class Pass>
    Subscription Relay(Next observer, Pass pass) const {
        auto subscription = std::make_shared<Subscription>();
        *subscription =
            Subscribe(Observer([observer = std::move(observer), pass = std::move(pass), subscription](const T& value) {
                if (observer)
                    pass(observer, value);
                else
                    subscription->Cancel();
            }));
        return *subscription;
    }

    std::function<Subscription(Observer)> subscribe;
};

} // namespace Qeld
