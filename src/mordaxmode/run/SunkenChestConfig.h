#pragma once

#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <cstdint>
#include <map>
#include <string>

struct SunkenChestData {
    std::string chestName;
    float time = 0; // minutes until the chest's reward can be collected in the lobby
};
DESCRIBE_FIELDS(SunkenChestData, chestName, time)

// The chests that a run can find, from data/sunken_chests.json.
struct SunkenChestConfig {
    static constexpr int32_t randomChest = -1;

    std::map<int32_t, SunkenChestData> chests;

    // The chest of `index`, or one of them drawn evenly for randomChest. Throws std::out_of_range for another
    // index that is not in the table.
    const SunkenChestData& GetChest(int32_t index) const;

    // Refuses an empty table, a key below 0 (randomChest is not one), and a chest with no name or time.
    void Check(const JsonPlace& place) const;
    // Throws a DataError naming the file and the key.
    static SunkenChestConfig Load();
};
DESCRIBE_FIELDS(SunkenChestConfig, chests)
