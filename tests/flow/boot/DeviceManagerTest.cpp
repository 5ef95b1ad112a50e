/*
 * Boots a scene holding the device manager and checks the frame rate, quality level and next scene
 * it picks. The choice of quality is also tested directly, as a function of width, height and
 * memory. The other tests set platform, screen or consent first and then boot, because the manager
 * acts on them as it starts.
 */
#include "flow/boot/DeviceManager.h"

#include "core/settings/Prefs.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/device/Settings.h"
#include "support/EngineTest.h"

class DeviceManagerTest : public EngineTest {
protected:
    DeviceManagerTest() {
        for (const char* name : {"Menu", "LegalNotice"})
            Scenes::Register(name, [](Scene&) {});
    }

    // Registers the scene afresh on each call, so the frame rate given here reaches the manager.
    // The default of 0 leaves the choice to the manager.
    static void Boot(int targetFPS = 0) {
        Scenes::Register("DeviceManager",
                         [=](Scene& scene) { scene.Add("Boot").Add<DeviceManager>().targetFPS = targetFPS; });
        Scenes::Load("DeviceManager");
    }
};

TEST_F(DeviceManagerTest, ChoosesTheFirstRowThatFitsTheScreenAndMemory) {
    struct Case {
        int width, height, memory;
        QualityChoice expected;
    };
    // On a 1080 by 1920 screen the level falls from 5 to 4 to 2 as memory goes from 3000 to 2000
    // to 1000. With 3000, a height of 2220 instead of 1920 changes only the flag.
    const Case cases[] = {
        {1440, 3040, 4000, {5, true}},  {1440, 2560, 3000, {5, false}}, {1080, 2220, 3000, {5, true}},
        {1080, 1920, 3000, {5, false}}, {1080, 1920, 2000, {4, false}}, {720, 1280, 2000, {2, true}},
        {1080, 1920, 1000, {2, false}}, {1200, 2000, 1500, {4, false}}, {720, 1280, 1000, {1, false}},
        {720, 2400, 1000, {5, true}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DeviceManager::ChooseQuality(test.width, test.height, test.memory), test.expected)
            << test.width << " x " << test.height << " with " << test.memory << " MB";
}

TEST_F(DeviceManagerTest, TheFrameRateIsThirtyUnlessTheSceneOrTheEditorSaysOtherwise) {
    struct Case {
        const char* platform;
        int targetFPS, expected;
    };
    for (const Case test : {Case{"android", 0, 30}, Case{"android", 45, 45}, Case{"editor", 0, 60}}) {
        // Gives each case a fresh engine, so neither platform nor frame rate carries over from the
        // one before.
        Restart();
        Engine::Get<Settings>().Set("platform", test.platform);
        Scenes::Register("Menu", [](Scene&) {});
        Scenes::Register("LegalNotice", [](Scene&) {});
        Boot(test.targetFPS);
        Step();
        EXPECT_EQ(Time::TargetFrameRate(), test.expected) << test.platform << " " << test.targetFPS;
        EXPECT_TRUE(Engine::Get<Screen>().neverSleeps);
    }
}

TEST_F(DeviceManagerTest, GoesToTheConsentScreenUntilThePlayerHasConsented) {
    Boot();
    Step();
    // The first step does not change the scene yet; the move follows within the next 0.1 seconds.
    EXPECT_EQ(Scenes::ActiveName(), "DeviceManager");
    RunFor(0.1);
    EXPECT_EQ(Scenes::ActiveName(), "LegalNotice");

    Prefs::SetBool("Consented", true);
    Boot();
    Step();
    RunFor(0.1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(DeviceManagerTest, ChoosesTheQualityOnceAGameAndOnlyOnAndroid) {
    Screen& screen = Engine::Get<Screen>();
    screen.width = 1080;
    screen.height = 1920;
    Boot();
    Step();
    EXPECT_TRUE(Logged("Setting Quality Level "));
    EXPECT_TRUE(Logged("Current System Memory: "));
    const int chosen = screen.qualityLevel;

    // Sets values by hand that a second choice would overwrite, then boots again in the same game.
    screen.qualityLevel = 3;
    screen.viewScale = 0.25f;
    Boot();
    Step();
    EXPECT_EQ(screen.qualityLevel, 3);
    EXPECT_EQ(screen.viewScale, 0.25f);
    EXPECT_GE(chosen, 1);

    Restart();
    Engine::Get<Settings>().Set("platform", "iphone");
    Scenes::Register("LegalNotice", [](Scene&) {});
    // The screen is fetched again after the restart, not used through the earlier reference.
    Engine::Get<Screen>().qualityLevel = 3;
    Boot();
    Step();
    EXPECT_EQ(Engine::Get<Screen>().qualityLevel, 3);
}
