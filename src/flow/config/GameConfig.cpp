/*
 * Holds the match tuning to its limits, handing each condition to the place that reports it.
 */
#include "flow/config/GameConfig.h"

#include <set>

void MatchConfig::Check(const JsonPlace& place) const {
    place.Require(matchTime > 0, "matchTime", "a match time above 0");
    place.Require(pickUpSpawnRate > 0, "pickUpSpawnRate", "seconds above 0 between spawns");
    place.Require(0 <= firstBoatEvolution && firstBoatEvolution <= secondBoatEvolution, "secondBoatEvolution",
                  "a level at or above firstBoatEvolution");
    // The set drops repeats, so seven entries with one name twice count as six.
    const std::set<std::string> different(botNameList.begin(), botNameList.end());
    place.Require(different.size() >= 7, "botNameList", "at least 7 different names");
}
