#pragma once

#include "platform/base/Guarded.h"

#include <array>
#include <cstring>
#include <functional>

// Something to call later, on behalf of an owner. Once the owner has ended, calling does nothing; an exception is
// logged with the owner's path and goes no further.
//
//     Handler<int>(this, &Scoreboard::OnScore)         equal to any other made from the same object and method
//     Handler<int>(this, [this](int score) { ... })    equal to nothing
//     Handler<int>([](int score) { ... })              has no owner, so it must not capture what can end
//
// The method or function may also take no arguments at all.
template <class... Args>
class Handler {
    template <class Function, class... Bound>
    static constexpr bool fits = std::invocable<Function&, Bound..., Args...> || std::invocable<Function&, Bound...>;

public:
    Handler() = default;

    template <class Function>
        requires(!std::same_as<Function, Handler> && fits<Function>)
    Handler(Function function) : call(Adapt(std::move(function))) {}

    template <class Function>
        requires(!std::is_member_pointer_v<Function> && fits<Function>)
    Handler(const Tracked* owner, Function function) : owner(owner), call(Adapt(std::move(function))) {}

    template <class Owner, class Method>
        requires(std::is_member_function_pointer_v<Method> && fits<Method, Owner*>)
    Handler(Owner* owner, Method method) : owner(owner), call(Adapt(std::bind_front(method, owner))) {
        static_assert(sizeof method == sizeof methodBits);
        std::memcpy(methodBits.data(), &method, sizeof method);
    }

    template <class Owner, class Callable>
    Handler(const Handle<Owner>& owner, Callable callable) : Handler(&*owner, std::move(callable)) {}

    // False when empty, and once the owner has ended.
    explicit operator bool() const { return call && (owner || owner.Id() == LifeId{}); }

    void operator()(Args... args) const {
        if (*this)
            Guarded(owner.Get(), [&] { call(args...); });
    }

    bool operator==(const Handler& other) const {
        return methodBits != MethodBits{} && methodBits == other.methodBits && owner == other.owner;
    }
    bool BelongsTo(const Tracked& candidate) const { return owner.Id() == candidate.Id(); }

private:
    using MethodBits = std::array<uintptr_t, 2>;

    template <class Function>
    static std::function<void(Args...)> Adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>)
            return function;
        else
            return [function = std::move(function)](Args...) mutable { function(); };
    }

    Handle<const Tracked> owner;
    MethodBits methodBits{};
    std::function<void(Args...)> call;
};

using Action = Handler<>;
