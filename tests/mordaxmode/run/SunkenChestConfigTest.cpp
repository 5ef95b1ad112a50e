/*
 * Checks the tables of sunken chests and their prizes: how a weighted or random pick is made,
 * which lookups fail, and which tables are refused. Small configs are built in code or read from
 * JSON, then drawn from many times so that the tallies show the odds. The shipped tables are held
 * to narrower limits of their own.
 */
#include "mordaxmode/run/SunkenChestConfig.h"
#include "mordaxmode/run/SunkenChestRewardsConfig.h"
#include "support/EngineTest.h"

#include <map>
#include <set>

namespace {

template <class Config>
Config Read(std::string_view text) {
    Config config;
    const Json json = Json::Parse(text);
    ReadJson(JsonPlace(json, true), config);
    return config;
}

using SunkenChests = EngineTest;

// Each prize's amount is its index, because the size is read before the prize is added. Weights
// {1, 3} give amounts 0 and 1, and a drawn amount therefore tells which prize it was.
SunkenChestRewardsConfig Prizes(std::initializer_list<int32_t> weights) {
    SunkenChestRewardsConfig config;
    for (const int32_t weight : weights)
        config.rewards.push_back(
            {.reward = {.rewardAmount = static_cast<int>(config.rewards.size())}, .weight = weight});
    return config;
}

// A prize that never comes up has no key, so comparing whole maps also proves that nothing else
// was drawn.
std::map<int, int> Draws(const SunkenChestRewardsConfig& config, int count) {
    std::map<int, int> drawn;
    for (int i = 0; i < count; ++i)
        ++drawn[config.GetWeightedPrize().reward.rewardAmount];
    return drawn;
}

TEST_F(SunkenChests, TheLastPrizeHasOneChanceFewerThanItsWeight) {
    EXPECT_EQ(Draws(Prizes({1, 1}), 100), (std::map<int, int>{{0, 100}})) << "{A: 1, B: 1} always gives A";
    EXPECT_EQ(Draws(Prizes({5}), 10), (std::map<int, int>{{0, 10}})) << "a single prize is always found";
    // {1, 3} draws from 1 to 3: A on 1, B on 2 and 3.
    const std::map<int, int> drawn = Draws(Prizes({1, 3}), 3000);
    // At one chance in three, 3000 draws give 1000 with a deviation of about 26, so a margin of
    // 100 is nearly four deviations.
    EXPECT_NEAR(drawn.at(0), 1000, 100);
    EXPECT_NEAR(drawn.at(1), 2000, 100);

    const SunkenChestRewardsConfig config = Prizes({1, 3});
    EXPECT_EQ(config.GetReward(1).reward.rewardAmount, 1);
    // This special index asks for a draw instead of naming a prize, so it must not be
    // range-checked like the 2 below, which is one past the end.
    EXPECT_NO_THROW(config.GetReward(SunkenChestRewardsConfig::weightedReward));
    EXPECT_THROW(config.GetReward(2), std::out_of_range);
    EXPECT_THROW(Prizes({}).GetWeightedPrize(), std::out_of_range);
}

TEST_F(SunkenChests, ARandomChestIsAnyOfTheTableAndAnAbsentOneFails) {
    // The gap between keys 0 and 4 shows that chests are found by key and not by position: 1 fails
    // although there are two chests.
    const auto config = Read<SunkenChestConfig>(
        R"({"chests": {"0": {"chestName": "Small", "time": 10}, "4": {"chestName": "Big", "time": 120}}})");
    EXPECT_EQ(config.GetChest(4).chestName, "Big");
    EXPECT_THROW(config.GetChest(1), std::out_of_range);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 200; ++i)
        ++drawn[config.GetChest(SunkenChestConfig::randomChest).chestName];
    // Even odds give about 100 each with a deviation of 7, so 60 leaves ample room for chance.
    EXPECT_GT(drawn["Small"], 60);
    EXPECT_GT(drawn["Big"], 60);
}

TEST(SunkenChestTables, ShippedChestsTakeTenToHundredTwentyMinutesAndPrizesAreNeverSkins) {
    for (const auto& [key, chest] : SunkenChestConfig::Load().chests) {
        EXPECT_GE(chest.time, 10) << chest.chestName;
        EXPECT_LE(chest.time, 120) << chest.chestName;
    }
    std::set<DailyRewardType> kinds;
    for (const auto& prize : SunkenChestRewardsConfig::Load().rewards)
        kinds.insert(prize.reward.rewardType);
    using enum DailyRewardType;
    // Equality works both ways: each of these kinds must occur in the shipped table, and no other
    // may.
    EXPECT_EQ(kinds, (std::set{Coins, SharkPoints, ColorSwap, CoinBoost, SharkPointBoost}));
}

TEST(SunkenChestTables, RefusesTablesThatCannotBeDrawnFromOrGiveWhatAChestMustNot) {
    EXPECT_THROW(Read<SunkenChestConfig>(R"({"chests": {}})"), JsonError);
    EXPECT_THROW(Read<SunkenChestConfig>(R"({"chests": {"-1": {"chestName": "Odd", "time": 10}}})"), JsonError);
    EXPECT_THROW(Read<SunkenChestConfig>(R"({"chests": {"0": {"chestName": "Odd", "time": 0}}})"), JsonError);

    // Puts the given prize after a valid one of weight 1, which is allowed there because only the
    // last place loses a chance. Doubled braces are fmt's escape for single ones.
    const auto prizes = [](std::string_view last) {
        return fmt::format(
            R"({{"rewards": [{{"reward": {{"localizationTag": "Coins", "rewardAmount": 5}}, "weight": 1}}, {}]}})",
            last);
    };
    EXPECT_NO_THROW(Read<SunkenChestRewardsConfig>(
        prizes(R"({"reward": {"localizationTag": "CoinBoostTwo", "rewardType": "CoinBoost", "rewardAmount": 2},
                   "weight": 2})")));
    // The first case repeats the valid first prize in last place, where a weight of 1 leaves no
    // chance at all. The boost fails on its amount of 3, while the accepted table above has a
    // boost of 2.
    const std::pair<const char*, const char*> broken[] = {
        {"a last weight of 1", R"({"reward": {"localizationTag": "Coins", "rewardAmount": 5}, "weight": 1})"},
        {"a skin", R"({"reward": {"localizationTag": "Skin", "rewardType": "Skin"}, "weight": 2})"},
        {"a three-hour boost",
         R"({"reward": {"localizationTag": "Boost", "rewardType": "SharkPointBoost", "rewardAmount": 3}, "weight": 2})"},
    };
    for (const auto& [what, last] : broken)
        EXPECT_THROW(Read<SunkenChestRewardsConfig>(prizes(last)), JsonError) << what;
    EXPECT_THROW(Read<SunkenChestRewardsConfig>(R"({"rewards": []})"), JsonError);
}

} // namespace
