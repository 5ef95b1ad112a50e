#pragma once

#include "flow/config/GameConfig.h"
#include "flow/config/MatchPlacementsConfig.h"
#include "match/growth/BotNamesConfig.h"
#include "match/growth/GrowingThresholds.h"
#include "match/growth/PlayerColorConfig.h"

// Every table that the match reads, loaded and checked together at start, since some must agree with others.
struct MatchTables {
    GameConfig gameConfig;
    MatchPlacementsConfig placements;
    GrowingThresholds growth;
    PlayerColorConfig colors;
    BotNamesConfig botNames;

    // Throws a DataError naming the file and the key of the first value that the match cannot use.
    static MatchTables Load();
};
