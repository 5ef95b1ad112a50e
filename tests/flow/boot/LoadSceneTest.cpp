/*
 * Checks a loading screen that waits for a time or a button and then opens either the menu or the
 * onboarding. The choice depends on which keys exist in the stored settings, and a first play also
 * rewrites the shared loadout. Tests store their keys before spawning the loader, then run past
 * its two seconds and look at the active scene.
 */
#include "flow/boot/LoadScene.h"

#include "core/settings/Prefs.h"
#include "flow/boot/LobbyLoading.h"
#include "meta/progress/PlayerLoadout.h"
#include "platform/replication/Session.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "support/EngineTest.h"

class LoadSceneTest : public EngineTest {
protected:
    LoadSceneTest() {
        for (const char* name : {"Menu", "Onboarding"})
            Scenes::Register(name, [](Scene&) {});
    }

    LoadScene& Loader(bool isTimed = true) {
        return Spawn("Loading",
                     [this, isTimed](SceneObject& object) {
                         auto& loader = object.Add<LoadScene>();
                         // The loader and the test share one loadout, so the test sees what the
                         // loader writes.
                         loader.loadoutConfig = loadout;
                         loader.sceneName = "Menu";
                         loader.onboardingScene = "Onboarding";
                         loader.isTimed = isTimed;
                         loader.loadTime = 2;
                     })
            .Get<LoadScene>();
    }

    StoredSettings& stored = Engine::Get<StoredSettings>();
    // Differs from the onboarding's shark and map, so an overwritten loadout can be told from an
    // untouched one.
    std::shared_ptr<PlayerLoadout> loadout =
        std::make_shared<PlayerLoadout>(PlayerLoadout{.sharkSkin = SharkSkinType::Tiger, .map = StageType::Japan});
};

TEST_F(LoadSceneTest, AFirstPlayGoesToTheOnboardingWithTheDefaultSharkAfterTheLoadTime) {
    Loader();
    // Just short of the two seconds; the next run passes them.
    RunFor(1.9);
    EXPECT_EQ(Scenes::ActiveName(), "");
    RunFor(0.2);
    EXPECT_EQ(Scenes::ActiveName(), "Onboarding");
    EXPECT_EQ(loadout->sharkSkin, SharkSkinType::Mordax);
    EXPECT_EQ(loadout->map, StageType::Corvale_Onboarding);
    // Being sent to the onboarding does not mark it as complete.
    EXPECT_FALSE(stored.HasKey("StageOnboardingComplete"));
}

TEST_F(LoadSceneTest, APlayerWhoHasLoggedInBeforeSkipsBothOnboardings) {
    stored.Set("CompletedFirstLogin", 1);
    Loader();
    RunFor(2.1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(stored.GetInt("LobbyOnboardingComplete", -1), 0);
    EXPECT_EQ(stored.GetInt("StageOnboardingComplete", -1), 0);
    EXPECT_EQ(loadout->sharkSkin, SharkSkinType::Tiger);
}

TEST_F(LoadSceneTest, APlayerWhoFinishedTheStageOnboardingGoesOnWithoutNewKeys) {
    // The key's presence is what counts, as its value is 0 here.
    stored.Set("StageOnboardingComplete", 0);
    Loader();
    RunFor(2.1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_FALSE(stored.HasKey("LobbyOnboardingComplete"));
}

TEST_F(LoadSceneTest, TheLoadWaitsForARunningSessionToEnd) {
    stored.Set("StageOnboardingComplete", 0);
    Session::Main().StartSinglePlayer();
    Loader();
    // The two seconds are over, but the running session still holds the load back.
    RunFor(2.5);
    EXPECT_EQ(Scenes::ActiveName(), "");
    Session::Main().Shutdown();
    RunFor(0.1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(LoadSceneTest, AnUntimedLoaderWaitsForItsButton) {
    LoadScene& loader = Loader(false);
    RunFor(5);
    EXPECT_EQ(Scenes::ActiveName(), "");
    loader.ButtonLoad();
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(LoadSceneTest, ALoadingScreenStampsItsWakeInUtcInTheStoredDateForm) {
    // The local clock is two hours ahead of UTC, so 04:05:06 is stamped as 02:05:06. The month
    // comes before the day.
    Calendar::Set({2031, 2, 3, 4, 5, 6}, std::chrono::hours(2));
    Spawn("Loading", [](SceneObject& object) { object.Add<LobbyLoading>(); });
    EXPECT_EQ(Prefs::GetString("LoadingTimeStamp"), "02/03/2031 02:05:06");
}
