#pragma once

#include "platform/math/Random.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>

namespace Qeld {

// The game's one weighted pick: a number is drawn from 1 to the sum of the weights less 1 (a sum of 1 draws 1), and
// the first entry whose running total of weights reaches it is taken. The last entry therefore has one chance fewer
// than its weight, which the tables allow for by giving it at least 2. Gives the end of the list when no entry is
// reached: an empty list, or weights that are all zero.
template <std::ranges::forward_range List, class WeightOf>
auto PickWeighted(List&& list, WeightOf&& weightOf, RandomSource& random = GameRandom()) {
    if (std::ranges::empty(list))
        return std::ranges::end(list);
    int64_t total = 0;
    for (auto& entry : list)
        total += static_cast<int64_t>(std::invoke(weightOf, entry));
    const int drawn = random.Int(1, static_cast<int>(std::clamp<int64_t>(total, 1, INT32_MAX)));
    int64_t runningTotal = 0;
    for (auto entry = std::ranges::begin(list); entry != std::ranges::end(list); ++entry) {
        runningTotal += static_cast<int64_t>(std::invoke(weightOf, *entry));
        if (runningTotal >= drawn)
            return entry;
    }
    return std::ranges::end(list);
}

} // namespace Qeld

using Qeld::PickWeighted;
