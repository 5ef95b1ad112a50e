#include "content/scenes/GameScenes.h"
#include "content/scenes/OutsideServices.h"
#include "content/scenes/SharedLoadout.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "meta/progress/PlayerLoadout.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"
#include "ui/lobby/GameModeSelection.h"

namespace {

class MenuSceneTest : public EngineTest {
protected:
    MenuSceneTest() {
        InstallOutsideServices(); // The menu logs in as it opens.
        RegisterGameScenes();
        Scenes::Load("Menu");
        Step(3);
    }
};

TEST_F(MenuSceneTest, EachModeChangePutsAFreshSessionManagerUnderServices) {
    auto* choice = Scenes::FindByName("GameModeSelection")->Find<GameModeSelection>();
    std::vector<Handle<Matchmaking>> seen{*Service::GetMatchmaking()};
    for (const GameMode mode : {GameMode::Classic, GameMode::BoatOnly, GameMode::PrivateClassic}) {
        choice->SetGameMode(mode);
        Step();
        seen.emplace_back(*Service::GetMatchmaking());
    }
    for (size_t index = 0; index + 1 < seen.size(); ++index)
        EXPECT_FALSE(seen[index]) << "copy " << index << " is gone";
    ASSERT_TRUE(seen.back());
    const auto underServices = Scenes::FindByName("Services")->FindAllInChildren<Matchmaking>(Inactive::Include);
    EXPECT_THAT(underServices, testing::ElementsAre(seen.back().Get()));
}

// The skins screen announces the shark before it stores the boat: the boat that stands is the one saved.
TEST_F(MenuSceneTest, SavingTheSkinsStandsTheSavedBoat) {
    auto* choice = Scenes::FindByName("GameModeSelection")->Find<GameModeSelection>();
    choice->SetGameMode(GameMode::Classic);
    Prefs::SetString("SelectedBoatSkin", "PoliceBoat");
    LobbyEvents::Publish(SkinSelectEvents::SkinsSelected{});
    Step();
    const SceneObject* stand = Scenes::FindByName("dualBoat");
    ASSERT_EQ(stand->ChildCount(), 1);
    EXPECT_EQ(stand->Child(0).name, "LobbyBoat_PoliceBoat");
}

// The device shark's look goes by the phone; the default platform is not an iPhone.
TEST_F(MenuSceneTest, TheDeviceSharkStandsInTheLobbyInThePhonesLook) {
    auto* choice = Scenes::FindByName("GameModeSelection")->Find<GameModeSelection>();
    choice->SetGameMode(GameMode::Classic);
    Prefs::SetString("SelectedSharkSkin", "DeviceMordax");
    LobbyEvents::Publish(SkinSelectEvents::SkinsSelected{});
    Step();
    ASSERT_TRUE(choice->SharkModel());
    EXPECT_EQ(choice->SharkModel()->name, "LobbyShark_DeviceMordaxAndroid");
}

// Back from a run the Menu is built anew, and its shark wears the colour that the loadout kept.
TEST_F(MenuSceneTest, TheLobbySharkWearsTheLoadoutsColourAfterAReload) {
    const Color crimson{0.8f, 0.1f, 0.1f, 1};
    SharedLoadout()->colorSwap.assign(paletteSize, crimson);
    Scenes::Load("Menu");
    Step(3);
    const auto* choice = Scenes::FindByName("GameModeSelection")->Find<GameModeSelection>();
    ASSERT_TRUE(choice->SharkModel());
    const auto* renderer = choice->SharkModel()->FindInChildren<MeshRenderer>(Inactive::Include);
    ASSERT_TRUE(renderer && renderer->material);
    EXPECT_EQ(renderer->material->palette.at(1), crimson);
}

} // namespace
