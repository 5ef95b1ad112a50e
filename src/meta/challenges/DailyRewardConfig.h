#pragma once

#include "meta/progress/ColorSwaps.h"
#include "meta/progress/SkinTypes.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <string>
#include <vector>

// The numbers are stored, so they never change.
enum class DailyRewardType { Coins = 0, SharkPoints = 1, Skin = 2, ColorSwap = 3, CoinBoost = 4, SharkPointBoost = 5 };
DESCRIBE_ENUM(DailyRewardType, Coins, SharkPoints, Skin, ColorSwap, CoinBoost, SharkPointBoost)

// One prize of the daily systems: a challenge's reward, a login day or a chest prize. Read-only while the game runs.
struct DailyRewardConfig {
    std::string localizationTag; // the shown text is the DailyLogin term "Txt_" + this tag
    std::string splashSprite;    // the picture of the splash shown when it is granted
    std::string rewardSprite;    // the small icon in lists and panels
    DailyRewardType rewardType = DailyRewardType::Coins;
    int rewardAmount = 0;                               // coins, experience points, or hours of a boost
    SharkSkinType shark = SharkSkinType::Mordax;        // for ColorSwap
    ColorSwapSlotId colorId = ColorSwapSlotId::Default; // for ColorSwap

    const std::string& LocalizationTag() const { return localizationTag; }
    const std::string& SplashSprite() const { return splashSprite; }
    const std::string& RewardSprite() const { return rewardSprite; }
    DailyRewardType RewardType() const { return rewardType; }
    int RewardAmount() const { return rewardAmount; }
    SharkSkinType Shark() const { return shark; }
    ColorSwapSlotId ColorId() const { return colorId; }

    // The term id under group DailyLogin.
    std::string TermId() const { return "Txt_" + localizationTag; }
    // The calendar's and the login splash's title: "11 Coins", but a small amount shows the term alone.
    std::string Title(const std::string& term) const;
    // The challenge menu's toast for the total quest: the term, then the amount.
    std::string TotalQuestTitle(const std::string& term) const;

    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(DailyRewardConfig, localizationTag, splashSprite, rewardSprite, rewardType, rewardAmount, shark,
                colorId)

// One login week, a reward for each day in day order.
struct WeeklyRewardsConfig {
    static constexpr size_t days = 7;

    std::vector<DailyRewardConfig> weekRewards;

    const std::vector<DailyRewardConfig>& WeekRewards() const { return weekRewards; }

    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(WeeklyRewardsConfig, weekRewards)

// The login weeks in order, and the one that repeats once the player has passed the last.
struct DailyLoginConfig {
    int loopingWeek = 0;
    std::vector<WeeklyRewardsConfig> weeklyRewardSets;

    int LoopingWeek() const { return loopingWeek; }
    const std::vector<WeeklyRewardsConfig>& WeeklyRewardSets() const { return weeklyRewardSets; }

    static DailyLoginConfig Load();
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(DailyLoginConfig, loopingWeek, weeklyRewardSets)
