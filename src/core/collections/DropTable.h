#pragma once

#include "core/functional/Option.h"
#include "platform/base/Log.h"
#include "platform/math/Random.h"

#include <algorithm>
#include <vector>

namespace Qeld {

// Draws an id at random, each as often as its weight says.
template <class T>
class DropTable {
public:
    struct DropChance {
        T id{};
        float weight = 0;
    };

    explicit DropTable(std::vector<DropChance> dropChances) : dropChances(std::move(dropChances)) {
        if (this->dropChances.empty())
            LogWarning("What the hell am I supposed to do with no weights?");
        for (const DropChance& chance : this->dropChances) {
            totalRange += std::max(0.0f, chance.weight);
            ranges.push_back({chance.id, totalRange});
        }
    }

    // Nothing when there are no weights.
    Option<T> GetRandom(RandomSource& random) const {
        if (ranges.empty())
            return None;
        const float drawn = random.Float(0, 1) * totalRange;
        if (const auto hit = std::ranges::upper_bound(ranges, drawn, {}, &DropChance::weight); hit != ranges.end())
            return hit->id;
        // A draw at the very top goes to the last id that has a weight, not to weightless ones after it.
        return totalRange > 0 ? std::ranges::lower_bound(ranges, totalRange, {}, &DropChance::weight)->id
                              : ranges.back().id;
    }

    const std::vector<DropChance> dropChances;

private:
    float totalRange = 0;
    std::vector<DropChance> ranges; // Each with the running total of the weights up to it.
};

} // namespace Qeld

using Qeld::DropTable;
