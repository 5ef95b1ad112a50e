/*
 * Checks the shipped achievement definitions and the validation that runs when definitions are
 * read. The second test turns the loaded set back into JSON, damages one thing at a time and reads
 * it again, expecting an error that begins with the path of the bad field.
 */
#include "meta/achievements/AchievementsConfig.h"

#include "meta/progress/Progress.h"
#include "platform/data/DataFile.h"

#include <gtest/gtest.h>

namespace {

TEST(AchievementsConfig, ShippedAchievementsGiveEachSkinProductOnceWithTermsAndRisingMilestones) {
    const AchievementsConfig config = AchievementsConfig::Load();
    EXPECT_EQ(config.achievements.size(), 27u);
    const auto terms = LoadDataFile<std::map<std::string, std::string>>("translations/en/Achievements.json");
    for (const Achievement& achievement : config.achievements)
        EXPECT_TRUE(terms.contains("Txt_" + EnumName(achievement.id))) << EnumName(achievement.id);

    const std::vector<const Achievement*> milestones = config.GetExpAchievements();
    ASSERT_EQ(milestones.size(), 18u);
    EXPECT_EQ(milestones.front()->id, AchievementId::SharkScoreOne);
    EXPECT_EQ(milestones.front()->amount, 100);
    EXPECT_EQ(milestones.back()->id, AchievementId::SharkScoreEighteen);
    for (size_t i = 1; i < milestones.size(); ++i)
        EXPECT_LT(milestones[i - 1]->amount, milestones[i]->amount);

    const Achievement& device = *config.GetWithId(AchievementId::PlayAgainSevenDay);
    EXPECT_EQ(device.RewardSkin(Platform::IPhone), device.iosSkin);
    EXPECT_EQ(device.RewardSkin(Platform::Android), device.androidSkin);
    EXPECT_EQ(config.GetWithId(AchievementId::None), nullptr);
}

TEST(AchievementsConfig, RefusesDefinitionsThatLeaveAnAchievementWithoutATargetOrAProduct) {
    const Json shipped = ToJson(AchievementsConfig::Load());
    const auto refused = [&](const std::function<void(Json::Array&)>& change) -> std::string {
        // A copy, so that the change of one case reaches neither shipped nor the next case.
        Json::Array achievements = *shipped.Find("achievements")->AsArray();
        change(achievements);
        Json json;
        json.Set("achievements", achievements);
        AchievementsConfig config;
        try {
            // A broken rule throws here and the error text becomes the result. If nothing throws,
            // the result is "accepted", which fails the path checks below.
            ReadJson(JsonPlace(json, true), config);
        } catch (const JsonError& error) {
            return error.what();
        }
        return "accepted";
    };
    const auto set = [](size_t index, const char* key, Json value) {
        // Captures by value, because the returned function runs after set has ended and its
        // parameters are gone.
        return [=](Json::Array& achievements) { achievements[index].Set(key, value); };
    };
    // The unchanged set has to pass, or the refusals below would say nothing about the change each
    // one makes.
    EXPECT_EQ(refused([](Json::Array&) {}), "accepted");
    EXPECT_THAT(refused([](Json::Array& all) { all.pop_back(); }),
                testing::StartsWith("achievements: expected one definition of SharkScoreEighteen"));
    EXPECT_THAT(refused(set(0, "amount", 0)), testing::StartsWith("achievements[0].amount"));
    EXPECT_THAT(refused(set(0, "reward", "_" + std::string(Progress::NoAdsItemId))),
                testing::StartsWith("achievements[0].reward"));
    // Entry 1 takes the product of entry 0, so one product appears twice. The error names entry 0,
    // although entry 1 is the one changed.
    EXPECT_THAT(refused(set(1, "reward", *shipped.Find("achievements")->AsArray()->at(0).Find("reward"))),
                testing::StartsWith("achievements[0].reward"));
    EXPECT_THAT(refused(set(0, "type", "Experience")), testing::StartsWith("achievements[0].type"));
    EXPECT_THAT(refused(set(0, "rewardSkin", "")), testing::StartsWith("achievements[0].rewardSkin"));
}

} // namespace
