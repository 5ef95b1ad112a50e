/*
 * Checks the table that says which stage a run unlocks and at what score, both as shipped and with
 * small tables made here. Queries run on a filled config, while the refusal cases go through JSON
 * text, where reading also validates. A bad table must fail with an error that names the place of
 * the fault.
 */
#include "mordaxmode/run/StageUnlocksConfig.h"

#include <gtest/gtest.h>

namespace {

// Gives back a complete config or lets the JsonError out, so a caller never sees a half-read
// table.
StageUnlocksConfig Read(std::string_view text) {
    StageUnlocksConfig config;
    const Json json = Json::Parse(text);
    ReadJson(JsonPlace(json, true), config);
    return config;
}

TEST(StageUnlocks, ShippedTableCoversEveryStage) {
    const StageUnlocksConfig config = StageUnlocksConfig::Load();
    EXPECT_EQ(config.StageSelectList().front(), StageType::Corvale_Alt);
    EXPECT_EQ(config.StageSelectList().back(), StageType::Corvale);
    // Each stage in the picker is unlocked on the one before it.
    for (size_t i = 1; i < config.StageSelectList().size(); ++i)
        EXPECT_EQ(config.Find(config.StageSelectList()[i])->RequiredStage(), config.StageSelectList()[i - 1]);
    EXPECT_EQ(config.Find(StageType::Corvale_Onboarding)->RequiredStage(), StageType::None);
    EXPECT_EQ(config.Find(StageType::None), nullptr);
}

TEST(StageUnlocks, ARunUnlocksEveryStageItReachesInTableOrder) {
    StageUnlocksConfig config;
    // Two entries hang on Japan and one on Corvale_Alt, so the calls below can tell the score
    // condition from the required stage.
    config.scoreUnlockThresholds = {
        {StageType::JapanHard, {.scoreToUnlock = 50000, .requiredStage = StageType::Japan}},
        {StageType::Corvale, {.scoreToUnlock = 80000, .requiredStage = StageType::Japan}},
        {StageType::Mediterranean, {.scoreToUnlock = 10, .requiredStage = StageType::Corvale_Alt}},
    };
    // 90000 passes both 50000 and 80000, while 60000 passes only the first. The results come in
    // the order of the entries above.
    EXPECT_EQ(config.UnlockedBy(StageType::Japan, 90000, {}), (std::vector{StageType::JapanHard, StageType::Corvale}));
    EXPECT_EQ(config.UnlockedBy(StageType::Japan, 60000, {}), (std::vector{StageType::JapanHard}));
    // The score is enough for JapanHard, but stages passed as already unlocked are not reported
    // again.
    EXPECT_EQ(config.UnlockedBy(StageType::Japan, 50000, {StageType::JapanHard}), std::vector<StageType>{});
    // No entry requires Mediterranean, so even a high score there unlocks nothing. Its own entry
    // does not count.
    EXPECT_EQ(config.UnlockedBy(StageType::Mediterranean, 90000, {}), std::vector<StageType>{});
    // A stage without an entry is never unlocked by a run.
    EXPECT_EQ(config.Find(StageType::MediterraneanHard), nullptr);
}

TEST(StageUnlocks, RefusesTablesThatLeaveAStageOut) {
    // Seven stages without Corvale_Onboarding, so each case below decides that entry for itself:
    // left out, given an empty image, or complete.
    const std::string everyOther = R"("Corvale": {"stageImage": "a"}, "Mediterranean": {"stageImage": "a"},
        "CorvaleHard": {"stageImage": "a"}, "Corvale_Alt": {"stageImage": "a"}, "MediterraneanHard": {"stageImage": "a"},
        "Japan": {"stageImage": "a"}, "JapanHard": {"stageImage": "a"})";
    EXPECT_NO_THROW(Read(R"({"stageSelectList": ["Japan"], "scoreUnlockThresholds": {)" + everyOther +
                         R"(, "Corvale_Onboarding": {"stageImage": "a"}}})"));
    // The second field is the path that the error message must start with. In the last case every
    // known stage is missing too, yet the unknown name is what gets reported.
    const struct {
        std::string json;
        std::string error;
    } cases[] = {
        {R"({"stageSelectList": [], "scoreUnlockThresholds": {)" + everyOther + "}}",
         "scoreUnlockThresholds.Corvale_Onboarding"},
        {R"({"stageSelectList": [], "scoreUnlockThresholds": {)" + everyOther +
             R"(, "Corvale_Onboarding": {"stageImage": ""}}})",
         "scoreUnlockThresholds.Corvale_Onboarding"},
        {R"({"stageSelectList": ["None"], "scoreUnlockThresholds": {)" + everyOther +
             R"(, "Corvale_Onboarding": {"stageImage": "a"}}})",
         "stageSelectList[0]"},
        {R"({"stageSelectList": [], "scoreUnlockThresholds": {"Atlantis": {}}})", "scoreUnlockThresholds.Atlantis"},
    };
    for (const auto& [json, error] : cases) {
        try {
            Read(json);
            // Reached only when Read returns normally. It records the failure without throwing, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted " << json;
        } catch (const JsonError& thrown) {
            EXPECT_TRUE(std::string(thrown.what()).starts_with(error)) << thrown.what();
        }
    }
}

} // namespace
