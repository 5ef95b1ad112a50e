#pragma once

#include "meta/challenges/DailyRewardConfig.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <cstdint>
#include <vector>

// What a found chest gives when the lobby opens it, from data/chest_prizes.json.
struct SunkenChestRewardsConfig {
    static constexpr int32_t weightedReward = -1;

    struct Rewards {
        DailyRewardConfig reward;
        int32_t weight = 0;
    };

    std::vector<Rewards> rewards;

    // By weight, as every weighted pick of the game (the last prize has one chance fewer).
    const Rewards& GetWeightedPrize() const;
    // The prize at `index`, or a weighted one for weightedReward. Throws std::out_of_range for an index without one.
    const Rewards& GetReward(int32_t index) const;

    // Refuses an empty table, a weight below 1 or a last one below 2, a skin, and a boost of other than 1 or 2 hours.
    void Check(const JsonPlace& place) const;
    // Throws a DataError naming the file and the key.
    static SunkenChestRewardsConfig Load();
};
DESCRIBE_FIELDS(SunkenChestRewardsConfig::Rewards, reward, weight)
DESCRIBE_FIELDS(SunkenChestRewardsConfig, rewards)
