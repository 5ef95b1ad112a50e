#pragma once

#include "meta/challenges/DailyChallengeProgress.h"
#include "meta/challenges/DailyRewardConfig.h"

#include <map>
#include <vector>

// What the daily challenges can offer and pay, as data/daily_challenges.json lists it.
struct DailyChallengesConfig {
    std::map<ChallengeTier, std::vector<DailyChallengeInfo>> challenges;
    std::map<ChallengeTier, std::vector<DailyRewardConfig>> rewardPool;
    std::vector<DailyRewardConfig> totalRewardPool;

    // An index past either end of its pool takes the nearest reward, so that a stored index outlives a shorter pool.
    const DailyRewardConfig& Reward(ChallengeTier tier, int index) const;
    const DailyRewardConfig& TotalReward(int index) const;
    int ClampRewardIndex(ChallengeTier tier, int index) const;
    int ClampTotalRewardIndex(int index) const;

    static DailyChallengesConfig Load();
    // Every tier needs challenges and rewards, and the three tiers must always give three different types.
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(DailyChallengesConfig, challenges, rewardPool, totalRewardPool)
