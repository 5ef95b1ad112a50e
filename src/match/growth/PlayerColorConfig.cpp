/*
 * Loads the seat colours from a JSON data file and accepts exactly one colour for each seat.
 */
#include "match/growth/PlayerColorConfig.h"

#include "platform/data/DataFile.h"

PlayerColorConfig PlayerColorConfig::Load() {
    return LoadDataFile<PlayerColorConfig>("player_colors.json");
}

void PlayerColorConfig::Check(const JsonPlace& place) const {
    place.Require(playerColors.size() == seats, "playerColors", "8 colours, one for each seat");
}
