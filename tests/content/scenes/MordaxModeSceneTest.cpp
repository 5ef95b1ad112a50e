#include "content/scenes/GameStart.h"
#include "content/scenes/SharedLoadout.h"
#include "core/settings/Prefs.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/PowerUpData.h"
#include "mordaxmode/actors/Magnet.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/MapReferences.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/Spawner.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/EngineTest.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/ActionBarView.h"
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
        SharedLoadout()->sharkSkin = sharkSkin;
        SharedLoadout()->colorSwap = colorSwap;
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

    static std::string TextOf(std::string_view name) {
        SceneObject* widget = WidgetQueries::FindVisible(name);
        return widget ? WidgetQueries::TextOf(*widget) : "(" + std::string(name) + " is hidden)";
    }

    // The stage's own buildings and piers, standing at the start.
    static std::vector<PickUp*> StandingStatics() {
        std::vector<PickUp*> statics;
        for (PickUp* pickup : Scenes::FindAll<PickUp>())
            if (pickup->pickupType == PickupType::Static && pickup->currentHealth > 0)
                statics.push_back(pickup);
        return statics;
    }

    Handle<MordaxModeManager> manager;
    // What the lobby's skins window chose, for the next Boot.
    SharkSkinType sharkSkin = SharkSkinType::Mordax;
    std::vector<Color> colorSwap;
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

// Bitten down one by one as the shark's bite does it, every static object of a stage reads 100% on the HUD's meter
// and on the end screen.
TEST_F(MordaxModeScene, WreckingEveryStaticObjectShowsAFullStage) {
    Boot(StageType::Japan);
    ASSERT_TRUE(RunUntil([this] { return manager->timeRoutine.IsRunning(); }, 5));
    const std::vector<PickUp*> statics = StandingStatics();
    ASSERT_FALSE(statics.empty());
    for (PickUp* pickup : statics) {
        pickup->ApplyDamage(pickup->currentHealth);
        Step();
    }
    EXPECT_EQ(TextOf("completion/currentPercentText"), "100%");
    ASSERT_TRUE(RunUntil([this] { return manager->HasEnded(); }, 600));
    ASSERT_TRUE(RunUntil([] { return WidgetQueries::FindVisible("continueButton") != nullptr; }, 10));
    EXPECT_EQ(TextOf("destructionPercentText"), "100%");
    EXPECT_EQ(Prefs::GetFloat(StageSelectView::BestCompletionKey(StageType::Japan)), 100);
}

// Each power-up, taken as the shark takes it from the run's bus, does its own job in the running run.
TEST_F(MordaxModeScene, EachPowerUpDoesItsJob) {
    Boot(StageType::Japan);
    ASSERT_TRUE(RunUntil([this] { return manager->timeRoutine.IsRunning(); }, 5));
    Player& shark = **MordaxModeManager::player;
    const auto take = [this](PowerUpType type, Vec3 at = {}) {
        GameEvents::Publish(MordaxModeEvents::PowerUpGained{type, at});
        Step();
    };

    int before = manager->score;
    take(PowerUpType::ScoreMult);
    GameEvents::Publish(GameEvents::ScoreUpdate{50});
    EXPECT_EQ(manager->score - before, 100) << "score x2";

    before = manager->coins;
    take(PowerUpType::CoinMult);
    GameEvents::Publish(GameEvents::CoinUpdate{3});
    EXPECT_EQ(manager->coins - before, 6) << "coins x2";

    take(PowerUpType::Invulnerability);
    const int32_t full = shark.currentHealth;
    shark.ApplyDamage(full / 2);
    EXPECT_EQ(shark.currentHealth, full) << "invulnerable";
    ASSERT_TRUE(RunUntil([this] { return !manager->invincibilityPowerUpRoutine.IsRunning(); }, 60));
    shark.ApplyDamage(full / 2);
    ASSERT_LT(shark.currentHealth, full);
    const int32_t hurt = shark.currentHealth;
    take(PowerUpType::HealthDrop);
    EXPECT_GT(shark.currentHealth, hurt) << "heal";

    Magnet* magnet = Scenes::Find<Magnet>();
    ASSERT_TRUE(magnet);
    take(PowerUpType::Magnet);
    RunFor(0.1);
    EXPECT_TRUE(magnet->coll && magnet->coll->IsEnabled()) << "magnet";

    const int32_t clock = manager->gameTime;
    take(PowerUpType::ExtraTime);
    EXPECT_GT(manager->gameTime, clock) << "extra time";

    // The wave sweeps away what stands near where it was taken.
    std::vector<PickUp*> statics = StandingStatics();
    ASSERT_FALSE(statics.empty());
    PickUp& near = *statics.front();
    take(PowerUpType::TsunamiWave, near.Object().Position());
    EXPECT_FALSE(near.Object().IsActive()) << "wave";
}

// The dash's arc on the water grows with the shark by its level's factor, from the size that it has at the start,
// so that at a late level it still rings the shark rather than covering the sea.
TEST_F(MordaxModeScene, TheDashArcGrowsWithTheSharkByItsLevelsFactor) {
    Boot(StageType::Japan);
    Player& shark = **MordaxModeManager::player;
    ASSERT_TRUE(shark.actionBarView);
    const SceneObject& arc = *shark.actionBarView->backgroundFill->Object().Parent();
    const float first = arc.WorldScale().x;
    const SharkLevel& last = shark.growthInfo->levelInfo.back();
    shark.Grow(last.growthRequirement, true);
    RunFor(1);
    ASSERT_EQ(shark.GetLevel() + 1, static_cast<int>(shark.growthInfo->levelInfo.size()));
    EXPECT_NEAR(arc.WorldScale().x, first * last.actionBarScale, first * 0.01f);
}

// The colour chosen in the lobby's skins window is the one that the run's shark wears.
TEST_F(MordaxModeScene, TheSharkWearsTheChosenSkinAndColour) {
    sharkSkin = SharkSkinType::Hammerhead;
    colorSwap = {Color::Hex(0xFF00FF), Color::Hex(0x00FF00)};
    Boot(StageType::Corvale_Alt);
    const SkinReferences* skin = (*MordaxModeManager::player)->SkinRefs();
    ASSERT_TRUE(skin);
    EXPECT_NE(skin->Object().name.find("Hammerhead"), std::string::npos) << skin->Object().name;
    const auto* body = skin->Object().FindInChildren<MeshRenderer>();
    ASSERT_TRUE(body);
    ASSERT_TRUE(body->material);
    const auto& palette = body->material->palette;
    ASSERT_GE(palette.size(), 2U);
    EXPECT_EQ(palette[0], colorSwap[0]);
    EXPECT_EQ(palette[1], colorSwap[1]);
}

} // namespace
