/*
 * Picks a rank by experience, generates thresholds, and checks the list that the lookup relies on.
 */
#include "meta/progress/RankConfig.h"

#include "platform/data/JsonMapping.h"

#include <algorithm>

const rank& RankConfig::GetRank(int experience) const {
    // The comparison is strict: with thresholds 50 and 100, experience 49 gives the first rank and
    // 50 the second.
    for (const rank& candidate : ranks)
        if (candidate.pointsToAquire > experience)
            return candidate;
    return ranks.back();
}

void RankConfig::GenerateAllLevels() {
    for (int i = 1; i <= 20; ++i)
        ranks.push_back({.pointsToAquire = 50 * i});
}

void RankConfig::GenerateNewValues(int step) {
    int previous = 0;
    // With step 50 the thresholds become 50, 150 and 300.
    for (size_t i = 0; i < ranks.size(); ++i)
        previous = ranks[i].pointsToAquire = previous + step * static_cast<int>(i + 1);
}

void RankConfig::Check(const JsonPlace& place) const {
    place.Require(!ranks.empty(), "ranks", "at least one rank");
    place.Require(std::ranges::is_sorted(ranks, {}, &rank::pointsToAquire), "ranks", "thresholds in ascending order");
}
