/*
 * Loads the bot names from a data file and checks their variety.
 */
#include "match/growth/BotNamesConfig.h"

#include "platform/data/DataFile.h"

#include <set>

BotNamesConfig BotNamesConfig::Load() {
    return LoadDataFile<BotNamesConfig>("bot_names.json");
}

void BotNamesConfig::Check(const JsonPlace& place) const {
    // The set drops repeats, so seven entries with one name twice count as six and fail.
    const std::set<std::string> different(botNames.begin(), botNames.end());
    place.Require(different.size() >= minimumDifferentNames, "botNames", "at least 7 different names");
}
