/*
 * Loads the match tables and checks their values, their stored keys and the refusal of unusable
 * data. Refusals are tested by changing one key of a valid table and reading it back, which must
 * raise an error naming that key. Errors from a file must name the file as well. The stored names
 * and numbers of the game modes are fixed here too.
 */
#include "flow/config/MatchTables.h"
#include "flow/config/GameMode.h"
#include "platform/base/TempFolder.h"
#include "platform/data/DataFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

template <class T>
T ReadStrictly(const Json& json) {
    T loaded{};
    ReadJson(JsonPlace(json, true), loaded);
    return loaded;
}

TEST(MatchTables, ShippedTablesLoadAndAgree) {
    const MatchTables tables = MatchTables::Load();
    const MatchConfig& match = tables.gameConfig.gameData.Match;
    EXPECT_EQ(match.matchTime, 120);
    EXPECT_EQ(match.easySharkGames, 5);
    // Two more than the stored base speed of 45.
    EXPECT_EQ(match.boat.SpeedAt(1), 47);
    EXPECT_FALSE(match.botDifficulty.settings.empty());
    EXPECT_EQ(tables.gameConfig.gameData.Progression.rewardedScoreMult, 2);
    EXPECT_EQ(tables.placements.placementPoints.front(), 100);
}

TEST(MatchTables, GameDataKeepsItsStoredKeys) {
    const Json stored = ToJson(MatchTables::Load().gameConfig.gameData);
    ASSERT_NE(stored.AsObject(), nullptr);
    std::vector<std::string> keys;
    for (const Json::Member& member : *stored.AsObject())
        keys.push_back(member.key);
    // Compares the order of the keys as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"MatchMaking", "Progression", "Match"}));
    EXPECT_EQ(stored["Match"]["boat"]["baseSpeed"].AsNumber(), 45);
}

TEST(MatchTables, RefusesWhatTheMatchCannotUse) {
    Json match = ToJson(MatchTables::Load().gameConfig.gameData.Match);
    // Shows that the unchanged table is accepted, so each refusal below comes from the one key
    // that was replaced.
    EXPECT_NO_THROW(ReadStrictly<MatchConfig>(match));
    const struct {
        const char* key;
        Json value;
    } cases[] = {
        {"matchTime", 0},
        {"secondBoatEvolution", 1},
        {"botNameList", Json::Array{"A", "B", "C", "D", "E", "F", "F"}},
        {"botDifficulty", Json::Object{{"settings", Json::Array{}}}},
    };
    for (const auto& [key, value] : cases) {
        // A fresh copy for each case, so the broken values do not add up.
        Json broken = match;
        broken.Set(key, value);
        try {
            ReadStrictly<MatchConfig>(broken);
            // Reached only when the read did not throw; it records the failure and lets the other
            // cases run.
            ADD_FAILURE() << "accepted " << key;
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(key)) << error.what();
        }
    }
    EXPECT_THROW(ReadStrictly<MatchPlacementsConfig>(Json::Parse(R"({"placementPoints": [100, 70, 50]})")), JsonError);
}

TEST(MatchTables, AFileErrorNamesTheFileAndTheKey) {
    const TempFolder folder;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read.
    std::ofstream(folder.Path() / "match_placements.json") << R"({"placementPoints": [100, 70]})";
    MatchPlacementsConfig placements;
    try {
        ReadJsonFile(folder.Path() / "match_placements.json",
                     [&](const JsonPlace& place) { ReadJson(place, placements); });
        ADD_FAILURE();
    } catch (const DataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("match_placements.json"), std::string::npos) << message;
        EXPECT_NE(message.find("placementPoints"), std::string::npos) << message;
    }
}

TEST(GameMode, NamesAreTheStoredForms) {
    EXPECT_EQ(ParseEnum<GameMode>("Rampage"), GameMode::Rampage);
    // Pins the number, so inserting a mode ahead of this one would fail here.
    EXPECT_EQ(static_cast<int>(GameMode::PrivateClassic), 3);
    EXPECT_EQ(ParseEnum<ConnectionMode>("SinglePlayer"), ConnectionMode::SinglePlayer);
}

} // namespace
