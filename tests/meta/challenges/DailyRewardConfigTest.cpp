/*
 * Tests daily rewards and the login calendar built from them: how titles and term ids are put
 * together, what the shipped calendar holds, and which JSON is refused. Read handles a single
 * reward, while the calendar test has its own lambda for a whole DailyLoginConfig.
 */
#include "meta/challenges/DailyRewardConfig.h"

#include <gtest/gtest.h>

namespace {

DailyRewardConfig Read(std::string_view text) {
    DailyRewardConfig reward;
    const Json json = Json::Parse(text);
    ReadJson(JsonPlace(json, true), reward);
    return reward;
}

TEST(DailyRewardConfig, SmallAmountsAreTitledByTheirTermAlone) {
    DailyRewardConfig reward{.localizationTag = "Coins", .rewardAmount = 10};
    EXPECT_EQ(reward.Title("Coins"), "Coins");
    // An amount of 10 leaves the bare term, 11 brings the number in. Title puts it in front,
    // TotalQuestTitle behind.
    reward.rewardAmount = 11;
    EXPECT_EQ(reward.Title("Coins"), "11 Coins");
    EXPECT_EQ(reward.TotalQuestTitle("Coins"), "Coins 11");
    EXPECT_EQ(reward.TermId(), "Txt_Coins");
}

TEST(DailyRewardConfig, ShippedLoginWeeksLoad) {
    const DailyLoginConfig login = DailyLoginConfig::Load();
    ASSERT_GE(login.WeeklyRewardSets().size(), 2u);
    // The looping week is an index into the list, so it must be below the size. The cast turns a
    // negative value into a huge one, which fails here as well.
    EXPECT_LT(static_cast<size_t>(login.LoopingWeek()), login.WeeklyRewardSets().size());
    for (const WeeklyRewardsConfig& week : login.WeeklyRewardSets())
        EXPECT_EQ(week.WeekRewards().size(), 7u);
}

TEST(DailyRewardConfig, RefusesRewardsThatCannotBeGranted) {
    EXPECT_EQ(
        Read(R"({"localizationTag": "Swap", "rewardType": "ColorSwap", "shark": "Tiger", "colorId": 2})").ColorId(),
        ColorSwapSlotId::Color_2);
    // The reward is the root of the document, so the paths are bare keys. For a skin that cannot
    // take the colour the blame falls on colorId, not on shark.
    const struct {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"localizationTag": "Coins", "rewardType": "Coins", "rewardAmount": 0})", "rewardAmount"},
        {R"({"rewardType": "Coins", "rewardAmount": 5})", "localizationTag"},
        {R"({"localizationTag": "S", "rewardType": "ColorSwap", "shark": "Skeleshark", "colorId": 1})", "colorId"},
        {R"({"localizationTag": "S", "rewardType": "ColorSwap", "shark": "Tiger"})", "colorId"},
        {R"({"localizationTag": "S", "rewardType": "Gems", "rewardAmount": 5})", "rewardType"},
    };
    for (const auto& [json, key] : cases) {
        try {
            Read(json);
            ADD_FAILURE() << "accepted " << json;
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(key)) << error.what();
        }
    }
}

TEST(DailyLoginConfig, RefusesShortWeeksAndALoopingWeekOutsideTheList) {
    const auto read = [](std::string_view text) {
        DailyLoginConfig login;
        const Json json = Json::Parse(text);
        ReadJson(JsonPlace(json, true), login);
    };
    EXPECT_THROW(read(R"({"weeklyRewardSets": [{"weekRewards": []}, {"weekRewards": []}]})"), JsonError);
    // A shipped week serves as a valid building block, which leaves the looping week as the sole
    // difference between the two reads below: with two weeks, 2 is one past the end and 1 is the
    // last.
    const Json week = ToJson(DailyLoginConfig::Load().WeeklyRewardSets().front());
    Json login;
    login.Set("loopingWeek", 2);
    login.Set("weeklyRewardSets", Json::Array{week, week});
    EXPECT_THROW(read(login.Dump()), JsonError);
    login.Set("loopingWeek", 1);
    EXPECT_NO_THROW(read(login.Dump()));
}

} // namespace
