#pragma once

#include "core/functional/ActionExt.h"
#include "core/functional/Functional.h"

#include <optional>
#include <ranges>

// Operations on options, each built on one Match. A function given to one runs at most once, and only on a value.
// Those that wrap a result in Some throw NullValue for a null result; Bind leaves absence to the function.
namespace Qeld::OptionExt {

template <class T>
concept AnOption = requires { typename std::remove_cvref_t<T>::ValueType; } &&
                   std::same_as<std::remove_cvref_t<T>, Option<typename std::remove_cvref_t<T>::ValueType>>;

template <class T>
bool IsSome(const Option<T>& option) {
    return option.Match([] { return false; }, [](const T&) { return true; });
}

// Throws std::bad_optional_access when absent: test IsSome first.
template <class T>
T ValueUnsafe(const Option<T>& option) {
    return option.Match([]() -> T { throw std::bad_optional_access(); }, [](const T& value) { return value; });
}

// With a function of one argument, its result; with one of more, the function with its first argument fixed to the
// value.
template <class T, class F>
auto Map(const Option<T>& option, F func) {
    if constexpr (std::invocable<F&, const T&>) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return option.Match([] { return Option<R>(); }, [&](const T& value) { return Functional::Some(func(value)); });
    } else {
        using Partial = decltype(Functional::CurryFirst(func)(std::declval<const T&>()));
        return option.Match([] { return Option<Partial>(); },
                            [&](const T& value) { return Option<Partial>(Functional::CurryFirst(func)(value)); });
    }
}

// Absent whatever the function: OptionExt::Map<int>(None, describe).
template <class T, class F>
auto Map(NoneType, F func) {
    return Map(Option<T>(), std::move(func));
}

template <class T, class F>
auto Map(const Some<T>& some, F func) {
    return Map(Functional::Some(some.Value()), std::move(func));
}

template <class T, class F>
auto Select(const Option<T>& option, F func) {
    return Map(option, std::move(func));
}

// A function that gives an option gives an option; one that gives a sequence gives a lazy sequence.
template <class T, class F>
auto Bind(const Option<T>& option, F func) {
    using Bound = std::invoke_result_t<F&, const T&>;
    if constexpr (AnOption<Bound>) {
        return option.Match([] { return std::remove_cvref_t<Bound>(); }, [&](const T& value) { return func(value); });
    } else {
        return option.AsEnumerable() | std::views::transform(std::move(func)) | std::views::join;
    }
}

// A bind followed by a map: project gets the value and the bound value, in that order.
template <class T, class B, class P>
auto SelectMany(const Option<T>& option, B bind, P project) {
    using U = typename std::invoke_result_t<B&, const T&>::ValueType;
    using R = std::decay_t<std::invoke_result_t<P&, const T&, const U&>>;
    return option.Match([] { return Option<R>(); },
                        [&](const T& value) {
                            return bind(value).Match(
                                [] { return Option<R>(); },
                                [&](const U& bound) { return Functional::Some(project(value, bound)); });
                        });
}

// The very option when the predicate holds on its value.
template <class T, class Predicate>
Option<T> Where(const Option<T>& option, Predicate predicate) {
    return option.Match([] { return false; }, [&](const T& value) { return static_cast<bool>(predicate(value)); })
               ? option
               : Option<T>();
}

// Looks at the argument only when there is a function. A function of more arguments is partly applied.
template <class F, class T>
auto Apply(const Option<F>& function, const Option<T>& argument) {
    if constexpr (std::invocable<const F&, const T&>) {
        using R = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return function.Match([] { return Option<R>(); }, [&](const F& func) { return Map(argument, func); });
    } else {
        using Partial = decltype(Functional::CurryFirst(std::declval<F>())(std::declval<const T&>()));
        return function.Match([] { return Option<Partial>(); },
                              [&](const F& func) {
                                  return argument.Match([] { return Option<Partial>(); },
                                                        [&](const T& value) {
                                                            return Option<Partial>(Functional::CurryFirst(func)(value));
                                                        });
                              });
    }
}

template <class T, class U>
    requires std::convertible_to<U, T> && (!std::invocable<U>)
T GetOrElse(const Option<T>& option, U&& defaultValue) {
    return option.Match([&] { return T(std::forward<U>(defaultValue)); }, [](const T& value) { return value; });
}

// The fallback runs only when the option is absent.
template <class T, std::invocable Fallback>
T GetOrElse(const Option<T>& option, Fallback&& fallback) {
    return option.Match([&] { return T(fallback()); }, [](const T& value) { return value; });
}

// The left option itself when present.
template <class T>
Option<T> OrElse(const Option<T>& left, const Option<T>& right) {
    return IsSome(left) ? left : right;
}

template <class T, std::invocable Right>
Option<T> OrElse(const Option<T>& left, Right&& right) {
    return IsSome(left) ? left : Option<T>(right());
}

// Runs one of the two actions.
template <class T, std::invocable NoneAction, std::invocable<const T&> SomeAction>
Unit Match(const Option<T>& option, NoneAction none, SomeAction some) {
    return option.Match(ActionExt::ToFunc(std::move(none)), ActionExt::ToFunc(std::move(some)));
}

// Present with unit once the action has run on the value.
template <class T, std::invocable<const T&> Act>
Option<Unit> ForEach(const Option<T>& option, Act action) {
    return option.Match([] { return Option<Unit>(); },
                        [&](const T& value) { return Functional::Some(ActionExt::ToFunc(action)(value)); });
}

template <class T, std::invocable Act>
Unit ForNone(const Option<T>& option, Act action) {
    return option.Match(ActionExt::ToFunc(std::move(action)), [](const T&) { return Unit{}; });
}

} // namespace Qeld::OptionExt

namespace Qeld::Functional {

template <class T, class U>
T GetWithDefault(const Option<T>& option, U&& defaultValue) {
    return OptionExt::IsSome(option) ? OptionExt::ValueUnsafe(option) : T(std::forward<U>(defaultValue));
}

} // namespace Qeld::Functional

namespace OptionExt = Qeld::OptionExt;
