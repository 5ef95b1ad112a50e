/*
 * Reads a pair by position, or passes both halves in order to a function; First and Second return
 * references into the pair, so it must outlive them.
 */
#pragma once

#include <utility>

namespace Qeld::TupleExt {

template <class T1, class T2>
const T1& First(const std::pair<T1, T2>& t) {
    return t.first;
}

template <class T1, class T2>
const T2& Second(const std::pair<T1, T2>& t) {
    return t.second;
}

template <class T1, class T2, class F>
decltype(auto) Match(const std::pair<T1, T2>& t, F&& func) {
    return std::forward<F>(func)(t.first, t.second);
}

template <class T1, class T2, class Act>
void Tap(const std::pair<T1, T2>& t, Act&& act) {
    std::forward<Act>(act)(t.first, t.second);
}

} // namespace Qeld::TupleExt

namespace TupleExt = Qeld::TupleExt;
