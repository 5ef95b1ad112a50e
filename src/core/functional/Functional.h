#pragma once

#include "core/functional/Option.h"
#include "core/functional/Unit.h"
#include "platform/base/Log.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <ranges>
#include <utility>

// The prelude of the library's functional vocabulary: piping, tapping, currying, pairs, scoped disposal, ranges and
// logging pass-throughs. Options are made with Some, None and ToOption (Option.h).
namespace Qeld::Functional {

inline constexpr Unit unit{};

// Does nothing when run.
inline const std::function<void()> Nothing = [] {};

inline Unit Ignore(const auto&) {
    return unit;
}

// With a function, its result; with an action, the input itself once the action has run.
template <class T, std::invocable<T&> F>
decltype(auto) Pipe(T&& input, F&& func) {
    if constexpr (std::is_void_v<std::invoke_result_t<F, T&>>) {
        std::forward<F>(func)(input);
        return std::decay_t<T>(std::forward<T>(input));
    } else {
        return std::forward<F>(func)(input);
    }
}

// A function that runs the action on its argument and returns the argument.
template <class Act>
auto Tap(Act act) {
    return [act = std::move(act)]<class T>(T value) {
        act(value);
        return value;
    };
}

// t1 ↦ t2 ↦ func(t1, t2), or t1 ↦ t2 ↦ t3 ↦ func(t1, t2, t3), whichever the function takes.
template <class F>
auto Curry(F func) {
    return [func = std::move(func)]<class T1>(T1 t1) {
        return [func, t1 = std::move(t1)]<class T2>(T2 t2) {
            if constexpr (std::invocable<const F&, const T1&, const T2&>) {
                return func(t1, t2);
            } else {
                return [func, t1, t2 = std::move(t2)](auto t3) { return func(t1, t2, t3); };
            }
        };
    };
}

// t1 ↦ (t2, t3) ↦ func(t1, t2, t3)
template <class F>
auto CurryFirst(F func) {
    return [func = std::move(func)]<class T1>(T1 t1) {
        return [func, t1 = std::move(t1)](auto&&... rest) { return func(t1, std::forward<decltype(rest)>(rest)...); };
    };
}

template <class T1, class T2>
std::pair<std::decay_t<T1>, std::decay_t<T2>> Tuple(T1&& t1, T2&& t2) {
    return {std::forward<T1>(t1), std::forward<T2>(t2)};
}

template <class T1, class T2>
auto PairWith(T1&& i1, T2&& i2) {
    return Tuple(std::forward<T1>(i1), std::forward<T2>(i2));
}

// Something with a Dispose to call when it is no longer needed, held directly or through a pointer that may be null.
template <class R>
concept Disposable = requires(R& resource) { resource.Dispose(); } || requires(R& resource) {
    resource->Dispose();
    static_cast<bool>(resource);
};

namespace Detail {

template <class R>
void Dispose(R& resource) {
    if constexpr (requires { resource.Dispose(); }) {
        resource.Dispose();
    } else if (resource) {
        resource->Dispose();
    }
}

// Disposes of the resource however the scope is left.
template <class R>
struct DisposeAtExit {
    R& resource;
    ~DisposeAtExit() { Dispose(resource); }
};

} // namespace Detail

// Runs the function or action on the resource, then disposes of it, also when the function throws. Given a function
// that makes the resource, makes it first; if that throws, there is nothing to dispose of. An action gives unit.
template <class Source, class F>
auto Using(Source&& source, F&& func) {
    if constexpr (Disposable<std::remove_reference_t<Source>>) {
        auto& resource = source;
        const Detail::DisposeAtExit<std::remove_reference_t<Source>> disposal{resource};
        if constexpr (std::is_void_v<std::invoke_result_t<F, decltype(resource)>>) {
            std::forward<F>(func)(resource);
            return unit;
        } else {
            return std::forward<F>(func)(resource);
        }
    } else {
        static_assert(std::invocable<Source>, "Using takes a disposable resource, or a function that makes one");
        auto resource = std::forward<Source>(source)();
        return Using(resource, std::forward<F>(func));
    }
}

namespace Detail {

// Counts in a wider type, so that a range may end at the largest value of its own.
template <class T>
auto InclusiveRange(T from, T to) {
    const auto first = static_cast<int64_t>(from);
    const auto last = static_cast<int64_t>(to);
    return std::views::iota(first, std::max(first, last + 1)) |
           std::views::transform([](int64_t value) { return static_cast<T>(value); });
}

} // namespace Detail

// Lazy: from, from + 1, ..., to; empty when to < from.
inline auto Range(int from, int to) {
    return Detail::InclusiveRange(from, to);
}

// Every UTF-16 code unit from one to the other, both included.
inline auto Range(char16_t from, char16_t to) {
    return Detail::InclusiveRange(from, to);
}

// These write log(t) to the engine's log, and pass t on.
template <class T, class Describe>
T DoLog(T t, Describe&& log) {
    WriteLog(LogLevel::Info, std::forward<Describe>(log)(t));
    return t;
}

template <class T, class Describe>
T DoLogWarning(T t, Describe&& log) {
    WriteLog(LogLevel::Warning, std::forward<Describe>(log)(t));
    return t;
}

template <class T, class Describe>
T DoLogError(T t, Describe&& log) {
    WriteLog(LogLevel::Error, std::forward<Describe>(log)(t));
    return t;
}

} // namespace Qeld::Functional

namespace Functional = Qeld::Functional;
