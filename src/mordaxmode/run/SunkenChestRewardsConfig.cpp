/*
 * Loads the table of chest prizes, checks it, and hands out an entry by position or by weight.
 * GetReward passes the weightedReward index on to GetWeightedPrize. Both return references into
 * rewards, so a caller must not hold one after the table changes or goes away.
 */
#include "mordaxmode/run/SunkenChestRewardsConfig.h"

#include "core/collections/WeightedPick.h"
#include "platform/data/DataFile.h"

#include <stdexcept>

const SunkenChestRewardsConfig::Rewards& SunkenChestRewardsConfig::GetWeightedPrize() const {
    const auto prize = PickWeighted(rewards, [](const Rewards& entry) { return entry.weight; });
    // The end iterator means that the pick found no prize, and it must not be dereferenced.
    if (prize == rewards.end())
        throw std::out_of_range("there is no chest prize with a weight");
    return *prize;
}

const SunkenChestRewardsConfig::Rewards& SunkenChestRewardsConfig::GetReward(int32_t index) const {
    // Has to come before the range test, which would refuse -1 as negative.
    if (index == weightedReward)
        return GetWeightedPrize();
    // With three prizes, 0 to 2 pass and 3 throws.
    if (index < 0 || static_cast<size_t>(index) >= rewards.size())
        throw std::out_of_range("there is no chest prize " + std::to_string(index));
    return rewards[static_cast<size_t>(index)];
}

void SunkenChestRewardsConfig::Check(const JsonPlace& place) const {
    place.Require(!rewards.empty(), "rewards", "at least one prize");
    for (size_t i = 0; i < rewards.size(); ++i) {
        const JsonPlace entry = place.At("rewards").At(i);
        // The weighted pick gives the last prize one chance fewer, so a weight of 1 there would
        // leave it none.
        const int32_t least = i + 1 == rewards.size() ? 2 : 1;
        entry.Require(rewards[i].weight >= least, "weight", "a weight of at least " + std::to_string(least));
        const DailyRewardConfig& reward = rewards[i].reward;
        // Skins are products, owned through the store alone.
        entry.At("reward").Require(reward.rewardType != DailyRewardType::Skin, "rewardType",
                                   "a prize other than a skin");
        const bool isBoost =
            reward.rewardType == DailyRewardType::CoinBoost || reward.rewardType == DailyRewardType::SharkPointBoost;
        // The amount matters for the two boosts alone; other types pass with whatever amount they
        // have.
        entry.At("reward").Require(!isBoost || reward.rewardAmount == 1 || reward.rewardAmount == 2, "rewardAmount",
                                   "a boost of 1 or 2 hours");
    }
}

SunkenChestRewardsConfig SunkenChestRewardsConfig::Load() {
    return LoadDataFile<SunkenChestRewardsConfig>("chest_prizes.json");
}
