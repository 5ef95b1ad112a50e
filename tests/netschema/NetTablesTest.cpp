/*
 * Pins the fixed tables that peers must agree on: scene indexes, template ids and the property
 * paths used for callbacks. The expected values are written out in full, so an entry that is moved
 * or renamed fails here. The last test also holds the path names against the real layout of
 * GameState, since a path is plain text and a misspelt one would still compile.
 */
#include "netschema/GameState.h"
#include "netschema/NetAssetNames.h"
#include "netschema/NetScenes.h"
#include "netschema/NetTemplateIds.h"

#include <gtest/gtest.h>

TEST(NetTables, ScenesTravelAsTheirIndexes) {
    const std::pair<std::string_view, int32_t> table[] = {
        {"DeviceManager", 0}, {"LegalNotice", 1}, {"Menu", 2}, {"MatchLevel", 3}};
    for (const auto& [name, index] : table) {
        // Checked in both directions, because the name lookup and the index lookup could drift
        // apart.
        EXPECT_EQ(NetScenesInternal::GetSceneIndex(name), index);
        EXPECT_EQ(NetScenesInternal::GetSceneName(index), name);
    }
    EXPECT_EQ(NetScenes::AllScenes(), (std::vector<std::string>{"DeviceManager", "LegalNotice", "Menu", "MatchLevel"}));
    EXPECT_THROW(NetScenesInternal::GetSceneIndex("Lobby"), std::out_of_range);
    // With four scenes the last index is 3, so 4 is the first one outside.
    EXPECT_THROW(NetScenesInternal::GetSceneName(4), std::out_of_range);
    // 65,536 becomes 0 when cut to 16 bits, which would wrongly name DeviceManager. The index must
    // be checked at its full width.
    EXPECT_THROW(NetScenesInternal::GetSceneName(1 << 16), std::out_of_range);
    // Names are matched with their case: "Menu" is listed, "menu" is not. This lookup answers with
    // nullopt where GetSceneIndex throws.
    EXPECT_EQ(NetScenes::FindSceneIndex("menu"), std::nullopt);
}

TEST(NetTables, TemplateIds) {
    EXPECT_EQ(NetTemplateIds::BonusBoat.value, 1);
    EXPECT_EQ(NetTemplateIds::GameData.value, 2);
    EXPECT_EQ(NetTemplateIds::Player.value, 3);
    EXPECT_EQ(NetTemplateIds::SharkTarget.value, 4);
}

TEST(NetTables, AssetNamesBuildTheCallbackPathsOfTheStates) {
    namespace Names = NetAssetNames;
    EXPECT_EQ(Names::Combine(Names::GameState::SharkData, Names::SharkInfo::SharkLevel), "SharkData.SharkLevel");
    EXPECT_EQ(Names::Combine("a", "b", "c"), "a.b.c");
    // The brackets stand for whichever slot changed. The path has no slot number, so one callback
    // covers the whole array.
    EXPECT_EQ(Names::GameState::PlayerScores, "PlayerScores[]");
    EXPECT_EQ(Names::GameState::ToString(), "GameState");
    EXPECT_EQ(Names::BoostMordaxEvent::ToString(), "BoostMordaxEvent");

    // Every path that game code builds from them is one that the match state has.
    const TypeLayout& layout = TypeFactory<GameState>::Instance().Layout();
    // A path counts if it is a property's own or that of a group around it, so
    // "SharkData.SharkScore" and the array "PlayerScores[]" can both be found.
    const auto hasPath = [&](const std::string& path) {
        return std::ranges::any_of(layout.properties, [&](const PropertyDescription& property) {
            return property.path == path || std::ranges::find(property.groupPaths, path) != property.groupPaths.end();
        });
    };
    for (const std::string& path :
         {std::string(Names::GameState::GameTime), std::string(Names::GameState::GameStartCountDown),
          std::string(Names::GameState::LevelRotation), std::string(Names::GameState::ChosenLevel),
          std::string(Names::GameState::PlayerScores),
          Names::Combine(Names::GameState::PlayerScores, Names::PlayerInfo::PlayerScore),
          Names::Combine(Names::GameState::SharkData, Names::SharkInfo::SharkScore),
          Names::Combine(Names::GameState::SharkData, Names::SharkInfo::PlayerName)})
        EXPECT_TRUE(hasPath(path)) << path;
}
