/*
 * Loads the table of pools and holds its rules on two levels: the counts and names of one stage,
 * and the presence of each stage's entry. Failures are reported through the given JsonPlace by key
 * and, for a name, by index. Each list is checked by itself, so one name may stand in two
 * different lists.
 */
#include "mordaxmode/run/InitialPoolsConfig.h"

#include "platform/data/DataFile.h"

#include <string_view>

namespace {

void CheckCount(const JsonPlace& place, std::string_view key, int32_t count) {
    place.Require(count >= 0, key, "a count of zero or more");
}

// Callers pick copies out of a pool by a substring of their id, so one name inside another would mix two templates.
void CheckNames(const JsonPlace& place, std::string_view key, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty())
            place.At(key).At(i).Fail("the name of a template");
        // Each pair is tried both ways round, and the name that contains the other is the one
        // reported: of "Fish" and "BigFish", the entry "BigFish" fails. Equal names contain each
        // other, so a repeat fails too.
        for (size_t j = 0; j < names.size(); ++j)
            if (i != j && names[j].find(names[i]) != std::string::npos)
                place.At(key).At(j).Fail("a name that does not hold \"" + names[i] + "\"");
    }
}

} // namespace

void PoolInitializerConfig::Check(const JsonPlace& place) const {
    CheckCount(place, "initialPickups", initialPickups);
    CheckCount(place, "initialFloatingScores", initialFloatingScores);
    CheckCount(place, "initialBullets", initialBullets);
    CheckCount(place, "initialDeathVFXs", initialDeathVFXs);
    CheckCount(place, "initialCoins", initialCoins);
    CheckCount(place, "initialPowerups", initialPowerups);
    CheckNames(place, "pickupList", pickupList);
    CheckNames(place, "floatingScoreList", floatingScoreList);
    CheckNames(place, "bulletList", bulletList);
    CheckNames(place, "deathVFXList", deathVFXList);
    CheckNames(place, "coinList", coinList);
    CheckNames(place, "powerUpList", powerUpList);
}

void InitialPoolsConfig::Check(const JsonPlace& place) const {
    for (const StageType stage : EnumValues<StageType>())
        if (stage != StageType::None)
            place.Require(initialPools.contains(stage), "initialPools", "an entry for " + EnumName(stage));
}

InitialPoolsConfig InitialPoolsConfig::Load() {
    return LoadDataFile<InitialPoolsConfig>("pools.json");
}
