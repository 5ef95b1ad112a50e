/*
 * Checks the tuning tables of match growth, player colours, bot names and bot difficulty, both as
 * the game ships them and as small tables made here. JSON text goes through ReadStrictly, where a
 * bad table must end in a JsonError, while the shipped files come from the Load functions. Shark
 * healths get a second check, because their expected values come from the base and step in
 * SharkConfig and not from the table itself.
 */
#include "match/growth/BotDifficulty.h"
#include "match/growth/BotNamesConfig.h"
#include "match/growth/GrowingThresholds.h"
#include "match/growth/PlayerColorConfig.h"
#include "platform/data/DataFile.h"

#include <gtest/gtest.h>

namespace {

template <class T>
T ReadStrictly(std::string_view text) {
    T loaded{};
    const Json json = Json::Parse(text);
    ReadJson(JsonPlace(json, true), loaded);
    return loaded;
}

TEST(GrowingThresholds, GeneratesBulletSpeedsAndKeepsTheFirst) {
    GrowingThresholds table;
    table.boatGrowth.resize(3);
    table.firstBulletSpeed = 100;
    // Row i gets first + i * increment, so 100, 120 and 140 here.
    table.bulletSpeedIncrement = 20;
    table.GenerateBulletSpeeds();
    EXPECT_EQ(table.boatGrowth[0].bulletSpeed, 100);
    EXPECT_EQ(table.boatGrowth[1].bulletSpeed, 120);
    EXPECT_EQ(table.boatGrowth[2].bulletSpeed, 140);
    // The first speed is an input and not a running total: if it were left at 140, a second call
    // would start from there.
    EXPECT_EQ(table.firstBulletSpeed, 100);
}

TEST(GrowingThresholds, ShippedTablesPassTheirChecks) {
    const GrowingThresholds growth = GrowingThresholds::Load();
    EXPECT_GE(growth.BoatGrowth().size(), 3u);
    // Eating a boat and sinking Mordax are both worth points; their sizes are the match's tuning.
    EXPECT_GT(growth.BaseBoatScore(), 0);
    EXPECT_GT(growth.BaseSharkScore(), 0);
    EXPECT_NO_THROW(growth.CheckSharkHealths({.baseHealth = 100, .healthIncreasePerLevel = 50}));
    // One colour for each of the eight seats, and below, a name for each of the seven bots that
    // sit with a lone host.
    EXPECT_EQ(PlayerColorConfig::Load().PlayerColors().size(), 8u);
    EXPECT_GE(BotNamesConfig::Load().BotNames().size(), 7u);
}

// Each case breaks one rule, and the error has to open with the path of the offending table or
// field. The first case has too few rows in both tables and expects boatGrowth, so that table is
// checked first. In the third, the second 5 fails because scores must rise.
TEST(GrowingThresholds, RefusesTablesThatTheMatchCannotUse) {
    const struct {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"boatGrowth": [{"score": 1}, {"score": 2}], "sharkGrowth": []})", "boatGrowth"},
        {R"({"boatGrowth": [{"score": 1}, {"score": 2}, {"score": 3}],
             "sharkGrowth": [{"health": 1}, {"health": 1}]})",
         "sharkGrowth"},
        {R"({"boatGrowth": [{"score": 5}, {"score": 5}, {"score": 0}],
             "sharkGrowth": [{"health": 1}, {"health": 1}, {"health": 1}]})",
         "boatGrowth[1].score"},
        {R"({"boatGrowth": [{"score": 1}, {"score": 2}, {"score": 3, "size": 0}],
             "sharkGrowth": [{"health": 1}, {"health": 1}, {"health": 1}]})",
         "boatGrowth[2].size"},
        {R"({"boatGrowth": [{"score": 1}, {"score": 2}, {"score": 3}],
             "sharkGrowth": [{"score": 1, "health": 1}, {"score": 2, "health": 0}, {"health": 1}]})",
         "sharkGrowth[1].health"},
    };
    for (const auto& [json, path] : cases) {
        try {
            ReadStrictly<GrowingThresholds>(json);
            ADD_FAILURE() << "accepted " << json;
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(path)) << error.what();
        }
    }
}

// No row follows the last one, so its score may be 0 or absent. The rows also leave out size,
// which is accepted, though a written 0 is refused.
TEST(GrowingThresholds, TheLastRowsScoreIsFree) {
    EXPECT_NO_THROW(ReadStrictly<GrowingThresholds>(
        R"({"boatGrowth": [{"score": 1}, {"score": 2}, {"score": 0}],
            "sharkGrowth": [{"score": 1, "health": 1}, {"score": 2, "health": 1}, {"health": 1}]})"));
}

TEST(GrowingThresholds, SharkHealthsMustFollowTheirLevels) {
    GrowingThresholds growth;
    // By level the healths are 100, 150 and 100 + 2 * 50 = 200, so only the 210 is off.
    growth.sharkGrowth = {{.health = 100}, {.health = 150}, {.health = 210}};
    try {
        growth.CheckSharkHealths({.baseHealth = 100, .healthIncreasePerLevel = 50});
        ADD_FAILURE();
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "growth.json: sharkGrowth[2].health: expected 200, the health of its level");
    }
}

TEST(TuningLists, RefuseTooFewEntries) {
    EXPECT_THROW(ReadStrictly<PlayerColorConfig>(R"({"playerColors": ["#FFFFFF"]})"), JsonError);
    // Seven entries but six different names, as A comes twice.
    EXPECT_THROW(ReadStrictly<BotNamesConfig>(R"({"botNames": ["A", "A", "B", "C", "D", "E", "F"]})"), JsonError);
    EXPECT_THROW(ReadStrictly<BotDifficulty>(R"({"settings": []})"), JsonError);
    // Two bands may not start at the same points.
    EXPECT_THROW(ReadStrictly<BotDifficulty>(R"({"settings": [{"pointsNeeded": 10}, {"pointsNeeded": 10}]})"),
                 JsonError);
}

// A band holds from its own start up to the next one's; below the first and from the last start on, the last holds.
TEST(BotDifficulty, TheBandIsChosenByThePlayersExperience) {
    BotDifficulty difficulty;
    // The last band sets no ratio, so the 0 expected for 2000, 90000 and -1 identifies it.
    difficulty.settings = {{.pointsNeeded = 0, .ratio = 5}, {.pointsNeeded = 500, .ratio = 3}, {.pointsNeeded = 2000}};
    for (const auto& [points, ratio] :
         std::vector<std::pair<int, int>>{{0, 5}, {499, 5}, {500, 3}, {1999, 3}, {2000, 0}, {90000, 0}, {-1, 0}})
        EXPECT_EQ(difficulty.GetDifficultySettings(points).ratio, ratio) << points;
}

TEST(AvatarTuning, SpeedAndHealthRiseByLevel) {
    const BoatConfig boat{.baseSpeed = 45, .speedIncreasePerLevel = 2};
    const SharkConfig shark{
        .baseHealth = 100, .healthIncreasePerLevel = 50, .baseSpeed = 48, .speedIncreasePerLevel = 3};
    // Base plus level times increase: 45 + 3 * 2 = 51.
    EXPECT_EQ(boat.SpeedAt(3), 51);
    EXPECT_EQ(shark.SpeedAt(2), 54);
    EXPECT_EQ(shark.HealthAt(4), 300);
}

} // namespace
