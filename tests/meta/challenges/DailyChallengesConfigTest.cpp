/*
 * Checks the daily challenge configuration from three sides: the shipped data with the translation
 * terms it points to, hand-written JSON that the reader must refuse, and the lookup of a reward by
 * index. The refusal cases go through the Read helper and compare the start of the JsonError
 * message with the path of the offending key. The lookup test fills a config in memory and reads
 * no file.
 */
#include "meta/challenges/DailyChallengesConfig.h"

#include "platform/data/DataFile.h"

#include <gtest/gtest.h>

namespace {

using Terms = std::map<std::string, std::string>;

// A refusal leaves as a JsonError, so a caller gets either a fully read config or none at all.
DailyChallengesConfig Read(std::string_view text) {
    DailyChallengesConfig config;
    const Json json = Json::Parse(text);
    ReadJson(JsonPlace(json, true), config);
    return config;
}

TEST(DailyChallengesConfig, ShippedChallengesLoadAndEveryOneHasItsTerms) {
    const DailyChallengesConfig config = DailyChallengesConfig::Load();
    const auto quests = LoadDataFile<Terms>("translations/en/DailyQuest.json");
    const auto rewards = LoadDataFile<Terms>("translations/en/DailyLogin.json");
    // The term is the enum name with "Txt_" in front: EliminatePiers needs the key
    // Txt_EliminatePiers. Renaming an enumerator therefore means renaming its term too.
    for (const auto& [tier, list] : config.challenges)
        for (const DailyChallengeInfo& info : list)
            EXPECT_TRUE(quests.contains("Txt_" + EnumName(info.type))) << EnumName(info.type);
    const auto expectTerms = [&](const std::vector<DailyRewardConfig>& pool) {
        for (const DailyRewardConfig& reward : pool)
            EXPECT_TRUE(rewards.contains(reward.TermId())) << reward.TermId();
    };
    for (const auto& [tier, pool] : config.rewardPool)
        expectTerms(pool);
    expectTerms(config.totalRewardPool);
    // The login calendar's rewards are titled from the same group.
    for (const WeeklyRewardsConfig& week : DailyLoginConfig::Load().weeklyRewardSets)
        expectTerms(week.weekRewards);
}

TEST(DailyChallengesConfig, RefusesChallengesThatCannotBeDrawnCountedOrPaid) {
    const std::string coins = R"({"localizationTag": "Coins", "rewardType": "Coins", "rewardAmount": 5})";
    // Wraps the three challenge lists in an otherwise valid config, so that a case differs from a
    // good one in a single spot. Doubled braces come out of fmt as single ones, and an empty total
    // stands for the coin reward.
    const auto withChallenges = [&](std::string_view easy, std::string_view medium, std::string_view hard,
                                    std::string_view total = {}) {
        return fmt::format(R"({{"challenges": {{"Easy": [{}], "Medium": [{}], "Hard": [{}]}}, )"
                           R"("rewardPool": {{"Easy": [{}], "Medium": [{}], "Hard": [{}]}}, "totalRewardPool": [{}]}})",
                           easy, medium, hard, coins, coins, coins, total.empty() ? coins : total);
    };
    const std::string swimmers = R"({"type": "EliminateSwimmers", "goal": 5})";
    const std::string piers = R"({"type": "EliminatePiers", "goal": 2})";
    const std::string coinsGoal = R"({"type": "CollectCoins", "goal": 50})";
    // The control for the refusals below. Types may repeat across tiers as long as each tier keeps
    // one that the easier tiers have not used up: Easy takes swimmers, Medium still has piers,
    // Hard still has coins.
    EXPECT_NO_THROW(Read(withChallenges(swimmers, piers + "," + swimmers, coinsGoal + "," + piers)));

    // An index in the path points at one bad entry, a bare tier at a list that is unusable as a
    // whole. The missing rewardPool.Hard is written out by hand because withChallenges puts in all
    // three pools.
    const struct {
        std::string json;
        const char* key;
    } cases[] = {
        {withChallenges(R"({"type": "ChestFound", "goal": 1})", piers, coinsGoal), "challenges.Easy[0].type"},
        {withChallenges(swimmers, R"({"type": "ScoreGoal", "goal": 0})", coinsGoal), "challenges.Medium[0].goal"},
        {withChallenges(swimmers, piers, R"({"type": "DestructionGoal", "goal": 120})"), "challenges.Hard[0].goal"},
        {withChallenges(swimmers, "", coinsGoal), "challenges.Medium"},
        // Easy swimmers and medium piers leave the hard tier nothing.
        {withChallenges(swimmers, piers, swimmers + "," + piers), "challenges.Hard"},
        {withChallenges(swimmers, swimmers, coinsGoal), "challenges.Medium"},
        {R"({"challenges": {"Easy": [)" + swimmers + R"(], "Medium": [)" + piers + R"(], "Hard": [)" + coinsGoal +
             R"(]}, "rewardPool": {"Easy": [)" + coins + R"(], "Medium": [)" + coins + R"(]}, "totalRewardPool": [)" +
             coins + "]}",
         "rewardPool.Hard"},
        {withChallenges(swimmers, piers, coinsGoal, R"({"localizationTag": "Skin", "rewardType": "Skin"})"),
         "totalRewardPool[0].rewardType"},
    };
    for (const auto& [json, key] : cases) {
        try {
            Read(json);
            // Reached only when Read accepted the text. The failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << json;
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(key)) << error.what();
        }
    }
}

TEST(DailyChallengesConfig, AnIndexOutsideAPoolNamesItsNearestReward) {
    DailyChallengesConfig config;
    config.rewardPool[ChallengeTier::Easy] = {{.rewardAmount = 1}, {.rewardAmount = 2}};
    // The index is clamped to the pool: with two rewards, -3 becomes 0 and 40 becomes 1.
    EXPECT_EQ(config.Reward(ChallengeTier::Easy, -3).rewardAmount, 1);
    EXPECT_EQ(config.Reward(ChallengeTier::Easy, 1).rewardAmount, 2);
    EXPECT_EQ(config.Reward(ChallengeTier::Easy, 40).rewardAmount, 2);
    // Clamping needs a pool to clamp to. Hard was never filled, so the lookup throws instead of
    // inventing a reward.
    EXPECT_THROW(config.Reward(ChallengeTier::Hard, 0), std::out_of_range);
}

} // namespace
