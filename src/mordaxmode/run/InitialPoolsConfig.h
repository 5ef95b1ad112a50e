#pragma once

#include "mordaxmode/run/StageType.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What one stage's pools are made of: copies made per template, and the templates by name. A template's name is
// also the id of its copies, which callers match by substring, so no name in a list may be part of another.
struct PoolInitializerConfig {
    int32_t initialPickups = 0;
    int32_t initialFloatingScores = 0;
    int32_t initialBullets = 0;
    int32_t initialDeathVFXs = 0;
    int32_t initialCoins = 0;
    int32_t initialPowerups = 0;
    std::vector<std::string> pickupList;
    std::vector<std::string> floatingScoreList;
    std::vector<std::string> bulletList;
    std::vector<std::string> deathVFXList;
    std::vector<std::string> coinList;
    std::vector<std::string> powerUpList;

    // Refuses a negative count, and a list where a name is empty or part of another (a repeat included).
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(PoolInitializerConfig, initialPickups, initialFloatingScores, initialBullets, initialDeathVFXs,
                initialCoins, initialPowerups, pickupList, floatingScoreList, bulletList, deathVFXList, coinList,
                powerUpList)

// The pools of every stage, from data/pools.json.
struct InitialPoolsConfig {
    std::map<StageType, PoolInitializerConfig> initialPools;

    // Refuses a table that leaves a playable stage out.
    void Check(const JsonPlace& place) const;
    // Throws a DataError naming the file and the key.
    static InitialPoolsConfig Load();
};
DESCRIBE_FIELDS(InitialPoolsConfig, initialPools)
