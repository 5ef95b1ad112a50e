#include "content/scenes/GameStart.h"
#include "content/scenes/SharedLoadout.h"
#include "core/settings/Prefs.h"
#include "meta/progress/PlayerLoadout.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/MapReferences.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/Spawner.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/EngineTest.h"
#include "ui/mordaxmode/StageOnboardingManager.h"

namespace {

// The real run's scene on a real stage, booted as the game boots, by a player past both tutorials.
class MordaxModeScene : public EngineTest {
protected:
    void Boot(StageType stage, bool pastTutorial = true) {
        Restart();
        Engine::Get<Screen>().width = 540;
        Engine::Get<Screen>().height = 960;
        StartGame({.settings = {{"ads", "none"}}});
        Prefs::SetBool("Consented", true);
        Prefs::SetInt(MordaxModeManager::firstPlayKey, 1);
        if (pastTutorial)
            Prefs::SetBool(StageOnboardingManager::completeKey, true);
        ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Menu"); }));
        SharedLoadout()->map = stage;
        Scenes::Load("MordaxModeScene");
        ASSERT_TRUE(RunUntil([] { return MordaxModeManager::player->Get() != nullptr; }));
        manager = Scenes::Find<MordaxModeManager>();
        ASSERT_TRUE(manager);
    }

    void Tap(std::string_view name) {
        SceneObject* widget = WidgetQueries::FindVisible(name);
        ASSERT_TRUE(widget) << name;
        const std::optional<Vec2> at = WidgetQueries::ReachablePoint(*widget);
        ASSERT_TRUE(at) << name << " is covered";
        Engine::Get<Input>().QueueTap(*at);
        while (!Engine::Get<Input>().IsQueueEmpty())
            Step();
        Step();
    }

    Handle<MordaxModeManager> manager;
};

// With no video to offer, the countdown leads straight into play on the stage's water; the clock's end leads to the
// end screen, and its continue button back to the lobby.
TEST_F(MordaxModeScene, ARunPlaysOnItsStageFromTheCountdownToTheLobby) {
    Boot(StageType::Corvale);
    EXPECT_EQ(Scenes::ActiveName(), "MM_Corvale");
    ASSERT_TRUE(RunUntil([this] { return manager->timeRoutine.IsRunning(); }, 5));
    const Player& shark = **MordaxModeManager::player;
    EXPECT_TRUE(shark.moveRoutine.IsRunning());
    EXPECT_TRUE(Navigation::NearestPoint(shark.Object().Position(), 2)) << "placed on the water";
    EXPECT_FALSE(manager->pickUpSpawner->spawnRoutines.empty());
    ASSERT_TRUE(RunUntil([this] { return manager->HasEnded(); }, 70));
    ASSERT_TRUE(RunUntil([] { return WidgetQueries::FindVisible("continueButton") != nullptr; }, 10));
    Tap("continueButton");
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Menu"); }, 5));
    EXPECT_EQ(Prefs::GetInt("TotalMatches"), 1);
}

// Every stage that the picker offers has its pools, its spawn lists and a place for the shark.
TEST_F(MordaxModeScene, EveryStageComesIntoPlay) {
    for (const StageType stage : EnumValues<StageType>()) {
        if (stage == StageType::None || stage == StageType::Corvale_Onboarding)
            continue;
        SCOPED_TRACE(EnumName(stage));
        Boot(stage);
        EXPECT_TRUE(RunUntil([this] { return manager->timeRoutine.IsRunning(); }, 5));
        EXPECT_TRUE(Navigation::NearestPoint((*MordaxModeManager::player)->Object().Position(), 2));
    }
}

// The tutorial's cove: its trails lead the shark, and the clock waits for the tutorial's building to fall.
TEST_F(MordaxModeScene, TheTutorialRunsInItsCoveWithoutAClock) {
    Boot(StageType::Corvale_Onboarding, false);
    ASSERT_TRUE(manager->isOnboarding);
    ASSERT_TRUE(manager->mapRefs);
    ASSERT_FALSE(manager->mapRefs->OBTrails().empty());
    EXPECT_TRUE(manager->mapRefs->OBTrails()[0]->IsActiveSelf());
    RunFor(4);
    EXPECT_FALSE(manager->mapRefs->OBTrails()[0]->IsActiveSelf());
    EXPECT_FALSE(manager->timeRoutine.IsRunning());
    EXPECT_TRUE(manager->pickUpSpawner->spawnRoutines.empty()) << "nothing spawns in the tutorial";
    GameEvents::Publish(GameEvents::GameStart{StageOnboardingManager::gameTimeAfterTutorial});
    EXPECT_TRUE(manager->timeRoutine.IsRunning());
    EXPECT_EQ(manager->gameTime, 6);
}

} // namespace
