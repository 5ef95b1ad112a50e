#pragma once

#include <ranges>
#include <vector>

// Runs a lazy sequence once, so that a test can compare what it gave.
template <class R>
auto Collect(R&& range) {
    std::vector<std::ranges::range_value_t<R>> values;
    for (auto&& value : std::forward<R>(range))
        values.push_back(value);
    return values;
}
