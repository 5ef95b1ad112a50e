/*
 * Loads the match's five tables, then compares the growth table with the shark tuning, which can
 * be done only when both are in.
 */
#include "flow/config/MatchTables.h"

#include "platform/data/DataFile.h"

MatchTables MatchTables::Load() {
    MatchTables tables{
        .gameConfig = LoadDataFile<GameConfig>("game_config.json"),
        .placements = LoadDataFile<MatchPlacementsConfig>("match_placements.json"),
        .growth = GrowingThresholds::Load(),
        .colors = PlayerColorConfig::Load(),
        .botNames = BotNamesConfig::Load(),
    };
    tables.growth.CheckSharkHealths(tables.gameConfig.gameData.Match.shark);
    return tables;
}
