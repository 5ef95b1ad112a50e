#pragma once

#include "platform/base/Describe.h"

#include <string>
#include <vector>

class JsonPlace;

// One rank of the account. The player holds it while their experience is below `pointsToAquire`.
struct rank {
    std::string rankIcon; // The icon's sprite path; the lobby loads it.
    int pointsToAquire = 0;
};
DESCRIBE_FIELDS(rank, rankIcon, pointsToAquire)

// The ranks in ascending order of their thresholds, as data/ranks.json lists them.
struct RankConfig {
    std::vector<rank> ranks;

    // The first rank whose threshold lies above the experience; past every threshold, the last.
    const rank& GetRank(int experience) const;

    // Authoring helpers: twenty ranks 50 apart, and thresholds rising by one more step each rank.
    void GenerateAllLevels();
    void GenerateNewValues(int step);

    // A lookup needs at least one rank, and an unsorted list would put players in the wrong one.
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(RankConfig, ranks)
