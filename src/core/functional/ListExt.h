#pragma once

#include "platform/math/Random.h"

#include <algorithm>
#include <concepts>
#include <vector>

// Branching on a list's count, a seeded shuffle, and chainable changes.
namespace Qeld::ListExt {

// Decides on the count alone: `empty` for none, else `otherwise` with the whole list.
template <class T, std::invocable Empty, std::invocable<std::vector<T>&> Otherwise>
auto Match(std::vector<T>& list, Empty empty, Otherwise otherwise) {
    using Result = std::invoke_result_t<Empty>;
    return list.empty() ? static_cast<Result>(empty()) : static_cast<Result>(otherwise(list));
}

// As above, with `justOne` for a list of exactly one element.
template <class T, std::invocable Empty, std::invocable<T&> JustOne, std::invocable<std::vector<T>&> Otherwise>
auto Match(std::vector<T>& list, Empty empty, JustOne justOne, Otherwise otherwise) {
    using Result = std::invoke_result_t<Empty>;
    switch (list.size()) {
    case 0:
        return static_cast<Result>(empty());
    case 1:
        return static_cast<Result>(justOne(list.front()));
    default:
        return static_cast<Result>(otherwise(list));
    }
}

// The same seed gives the same order: one draw for each place from the last down to the second.
template <class T>
void Shuffle(std::vector<T>& list, uint32_t seed) {
    RandomSource random(seed);
    for (size_t n = list.size(); n > 1;) {
        const auto k = static_cast<size_t>(random.Int(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

template <class T, class U>
std::vector<T>& AddTo(std::vector<T>& list, U&& item) {
    list.emplace_back(std::forward<U>(item));
    return list;
}

// Removes the first equal element, if there is one.
template <class T, class U>
std::vector<T>& RemoveFrom(std::vector<T>& list, const U& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end())
        list.erase(found);
    return list;
}

} // namespace Qeld::ListExt

namespace ListExt = Qeld::ListExt;
