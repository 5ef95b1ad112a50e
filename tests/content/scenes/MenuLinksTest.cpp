/*
 * Changes the game mode three times in the loaded menu and checks that each change replaces the
 * Matchmaking object instead of keeping the old one.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/OutsideServices.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"
#include "ui/lobby/GameModeSelection.h"

namespace {

class MenuLinks : public EngineTest {
protected:
    MenuLinks() {
        InstallOutsideServices(); // The menu logs in as it opens.
        RegisterGameScenes();
        Scenes::Load("Menu");
        Step(3);
    }
};

TEST_F(MenuLinks, EachModeChangePutsAFreshSessionManagerUnderServices) {
    auto* choice = Scenes::FindByName("GameModeSelection")->Find<GameModeSelection>();
    // A handle, unlike a raw pointer, can be tested after its object is destroyed, which is how
    // the old copies are shown to be gone.
    std::vector<Handle<Matchmaking>> seen{*Service::GetMatchmaking()};
    for (const GameMode mode : {GameMode::Classic, GameMode::BoatOnly, GameMode::PrivateClassic}) {
        choice->SetGameMode(mode);
        Step();
        seen.emplace_back(*Service::GetMatchmaking());
    }
    for (size_t index = 0; index + 1 < seen.size(); ++index)
        EXPECT_FALSE(seen[index]) << "copy " << index << " is gone";
    ASSERT_TRUE(seen.back());
    // Inactive objects are included so that a switched-off leftover would also be found.
    const auto underServices = Scenes::FindByName("Services")->FindAllInChildren<Matchmaking>(Inactive::Include);
    EXPECT_THAT(underServices, testing::ElementsAre(seen.back().Get()));
}

} // namespace
