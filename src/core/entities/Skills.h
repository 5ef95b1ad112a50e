#pragma once

#include <functional>
#include <vector>

// Values adjusted by ordered lists of modifiers.
namespace Qeld::Skills {

// Applied in the order they were added, each to the previous one's result.
template <class T>
using ModList = std::vector<std::function<T(T)>>;

// A failing modifier's exception reaches the caller.
template <class T>
T ApplyMods(const ModList<T>& list, T start) {
    for (const auto& modifier : list)
        start = modifier(std::move(start));
    return start;
}

} // namespace Qeld::Skills

namespace Skills = Qeld::Skills;
