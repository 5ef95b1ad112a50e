#pragma once

#include "core/functional/Functional.h"
#include "core/functional/OptionExt.h"

#include <array>
#include <iterator>
#include <ranges>

// The functional vocabulary of options, for sequences. A lazy result runs nothing until it is enumerated, and each
// enumeration enumerates the source again; give it a view, or a container that outlives it.
namespace Qeld::EnumerableExt {

template <std::ranges::input_range R>
using ElementOf = std::ranges::range_value_t<R>;

// With a function of one argument, its results in order; with one of more, for each element the function with its
// first argument fixed to it, curried the whole way.
template <std::ranges::viewable_range R, class F>
auto Map(R&& list, F func) {
    if constexpr (std::invocable<F&, std::ranges::range_reference_t<R>>) {
        return std::forward<R>(list) | std::views::transform(std::move(func));
    } else {
        return std::forward<R>(list) | std::views::transform([curried = Functional::Curry(std::move(func))](
                                                                 const auto& t) { return curried(t); });
    }
}

// A function that gives a sequence has its results joined; one that gives an option has its present values kept.
template <std::ranges::viewable_range R, class F>
auto Bind(R&& list, F func) {
    using Bound = std::invoke_result_t<F&, std::ranges::range_reference_t<R>>;
    if constexpr (OptionExt::AnOption<Bound>) {
        // Joined rather than filtered, since a filter would call the function again to read what it let through.
        return std::forward<R>(list) | std::views::transform([func = std::move(func)](auto&& t) {
                   return func(std::forward<decltype(t)>(t)).AsEnumerable();
               }) |
               std::views::join;
    } else {
        return std::forward<R>(list) | std::views::transform(std::move(func)) | std::views::join;
    }
}

// project(t, u) for each element t whose bind gives a value u. Bind runs once for each element and enumeration.
template <std::ranges::viewable_range R, class B, class P>
auto SelectMany(R&& source, B bind, P project) {
    return Bind(std::forward<R>(source), [bind = std::move(bind), project = std::move(project)](const auto& t) {
        return OptionExt::Map(bind(t), [&](const auto& u) { return project(t, u); });
    });
}

template <std::ranges::viewable_range R>
auto Flatten(R&& list) {
    return std::forward<R>(list) | std::views::join;
}

// The source's elements, then the given values.
template <std::ranges::view Source, class T, size_t count>
class AppendView : public std::ranges::view_interface<AppendView<Source, T, count>> {
public:
    AppendView(Source source, std::array<T, count> tail) : source(std::move(source)), tail(std::move(tail)) {}

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const AppendView* owner, std::ranges::iterator_t<const Source> at) : owner(owner), at(std::move(at)) {
            SkipEmptySource();
        }

        T operator*() const { return inSource ? T(*at) : owner->tail[index]; }
        Iterator& operator++() {
            if (inSource) {
                ++at;
                SkipEmptySource();
            } else {
                ++index;
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !inSource && index == count; }

    private:
        void SkipEmptySource() {
            if (inSource && at == std::ranges::end(owner->source))
                inSource = false;
        }

        const AppendView* owner = nullptr;
        std::ranges::iterator_t<const Source> at{};
        bool inSource = true;
        size_t index = 0;
    };

    Iterator begin() const { return Iterator(this, std::ranges::begin(source)); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source source;
    std::array<T, count> tail;
};

template <std::ranges::viewable_range R, class... Ts>
auto Append(R&& source, Ts&&... ts) {
    using T = ElementOf<R>;
    using View = std::views::all_t<R>;
    return AppendView<View, T, sizeof...(Ts)>(std::views::all(std::forward<R>(source)),
                                              std::array<T, sizeof...(Ts)>{T(std::forward<Ts>(ts))...});
}

// The first element; absent for an empty or missing sequence. A null first element throws NullValue.
template <std::ranges::input_range R>
Option<ElementOf<R>> Head(R&& list) {
    auto first = std::ranges::begin(list);
    if (first == std::ranges::end(list))
        return None;
    return Functional::Some(ElementOf<R>(*first));
}

template <std::ranges::input_range R>
Option<ElementOf<R>> Head(const R* list) {
    return list ? Head(*list) : Option<ElementOf<R>>();
}

// The first element, or the first that satisfies the predicate; a null one counts as absent.
template <std::ranges::input_range R>
Option<ElementOf<R>> FirstOrNone(R&& source) {
    auto first = std::ranges::begin(source);
    if (first == std::ranges::end(source))
        return None;
    return Functional::ToOption(ElementOf<R>(*first));
}

// Unlike Head, a missing sequence is a mistake of the caller's.
template <std::ranges::input_range R>
Option<ElementOf<R>> FirstOrNone(const R* source) {
    if (!source)
        throw NullValue("source", "there is no sequence to take the first element of");
    return FirstOrNone(*source);
}

template <std::ranges::input_range R, class Predicate>
Option<ElementOf<R>> FirstOrNone(R&& source, Predicate predicate) {
    for (auto&& element : source)
        if (predicate(element))
            return Functional::ToOption(ElementOf<R>(element));
    return None;
}

template <std::ranges::input_range R, class U>
ElementOf<R> FirstOr(R&& source, U&& defaultValue) {
    return OptionExt::GetOrElse(Head(source), ElementOf<R>(std::forward<U>(defaultValue)));
}

// Branches on emptiness. `otherwise` is given the first element and the rest; with `justOne`, a sequence of one
// element goes there, and an `otherwise` of one argument is given the whole sequence. The sequence is enumerated up
// to three times, so it must give the same elements each time.
template <std::ranges::forward_range R, std::invocable Empty, class Otherwise>
auto Match(R&& list, Empty empty, Otherwise otherwise) {
    using T = ElementOf<R>;
    return Head(list).Match(
        empty, [&](const T& first) { return otherwise(first, std::views::all(list) | std::views::drop(1)); });
}

template <std::ranges::forward_range R, std::invocable Empty, class JustOne, class Otherwise>
auto Match(R&& list, Empty empty, JustOne justOne, Otherwise otherwise) {
    using T = ElementOf<R>;
    return Head(list).Match(empty, [&](const T& first) {
        auto rest = std::views::all(list) | std::views::drop(1);
        using Result = std::invoke_result_t<JustOne&, const T&>;
        if (std::ranges::empty(rest))
            return static_cast<Result>(justOne(first));
        if constexpr (std::invocable<Otherwise&, const T&, decltype(rest)>)
            return static_cast<Result>(otherwise(first, rest));
        else
            return static_cast<Result>(otherwise(std::views::all(list)));
    });
}

// Runs the action on each element in order.
template <std::ranges::input_range R, class Act>
Unit ForEachDo(R&& ts, Act&& action) {
    for (auto&& t : ts)
        action(t);
    return Unit{};
}

} // namespace Qeld::EnumerableExt

namespace EnumerableExt = Qeld::EnumerableExt;
