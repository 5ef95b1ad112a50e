/*
 * Walks through the screens of one run in a single test, at each window size, and checks that the
 * texts of each moment read whole. SetUp prepares the services and events and spawns the HUD, the
 * end screens and the tutorial in one scene. The test then shows a moment, calls Look to let it
 * settle and measure it, and hides what would lie over the next one. A renderer is made only when
 * pictures are wanted, so the text checks also run where there is no OpenGL.
 */
#include "content/screens/MordaxEndScreen.h"
#include "content/screens/MordaxHud.h"
#include "content/screens/StageOnboardingScreen.h"
#include "content/screens/StagePictures.h"
#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Water.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "support/ReadableText.h"
#include "ui/common/FloatingToastView.h"
#include "ui/common/GameOverToastAdView.h"
#include "ui/common/NumberCounterView.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/CompletionSliderView.h"
#include "ui/mordaxmode/CountDownView.h"
#include "ui/mordaxmode/GameEndView.h"
#include "ui/mordaxmode/OBStepPanel.h"
#include "ui/mordaxmode/OnboardingView.h"
#include "ui/mordaxmode/ScoreView.h"
#include "ui/mordaxmode/StageOnboardingManager.h"
#include "ui/mordaxmode/StatsView.h"
#include "ui/mordaxmode/SunkenChestView.h"
#include "ui/mordaxmode/ThreatLevelView.h"
#include "ui/mordaxmode/TimerView.h"

#include <cstdlib>
#include <filesystem>

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
};

const ScreenCase screens[] = {
    {"Small", 405, 720},
    {"Tall", 1080, 2340},
    {"Tablet", 768, 1024},
    {"Landscape", 1280, 720},
};

// Every screen of a run over the sea, in the moments that it is seen, at each shape of window. The texts must read
// whole; set MORDAX_RUN_SHOTS to a folder to keep the pictures as well.
class MordaxScreensShot : public EngineTest, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        Engine::Get<Screen>().width = GetParam().width;
        Engine::Get<Screen>().height = GetParam().height;
        // Only a run that asks for pictures can be skipped for want of OpenGL; otherwise the
        // renderer stays null and the sea and camera are left out.
        if (std::getenv("MORDAX_RUN_SHOTS")) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            try {
                renderer = &Engine::Get<Renderer>();
            } catch (const std::exception& error) {
                GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
            }
            SceneObject::Create("sea").Add<Water>();
            SceneObject& eye = SceneObject::Create("camera");
            eye.tag = Camera::mainTag;
            eye.SetPosition({0, 100, -60});
            eye.SetRotation(Quat::Euler(57, 0, 0));
            eye.Add<Camera>().fieldOfView = 80;
        }
        // Progress and the events are in place before the scene is spawned, so that the views find
        // them from their first moment.
        SceneObject& services = SceneObject::Create("Services");
        Service::SetProgress(services.Add<Progress>());
        Service::SetAchievementTracker(services.Add<AchievementTracker>());
        Service::GetProgress()->InitializeGameData();
        Service::GetProgress()->Experience.Set(180);
        GameEvents::Init();
        // The HUD is made first because the end screens and the tutorial are both built around its
        // view. The handles kept here are what the test uses to reach them.
        Spawn("MordaxModeScene", [this](SceneObject& root) {
            MordaxModeView& made = AddMordaxHud(root);
            AddMordaxEndScreens(root, made);
            tutorial = AddStageOnboarding(root, made);
            view = made;
        });
        Step();
    }
    // The framework calls this after a skipped SetUp too, so Dispose must also cope with events
    // that were never initialised.
    void TearDown() override { GameEvents::Dispose(); }

    // The screens that dim the water cover the HUD whole, and its texts are not read under them.
    void Cover(bool isCovered) { view->Object().Get<Canvas>().SetEnabled(!isCovered); }

    // The texts of the moment read whole, and the picture is kept when asked for.
    void Look(const std::string& moment) {
        RunFor(0.4); // past the pop of what was shown
        SCOPED_TRACE(moment);
        // The count must be above zero, or a moment that failed to show at all would pass for want
        // of texts to measure.
        EXPECT_GT(ExpectReadableText(), 0);
        // The renderer exists only if the folder variable was set, so past this line its value can
        // be used without a check.
        if (!renderer)
            return;
        const auto picture = renderer->Capture();
        picture->SavePng(std::filesystem::path(std::getenv("MORDAX_RUN_SHOTS")) /
                         fmt::format("{}-{}.png", moment, GetParam().name));
    }

    Renderer* renderer = nullptr;
    Handle<MordaxModeView> view;
    Handle<StageOnboardingManager> tutorial;
};

TEST_P(MordaxScreensShot, EveryScreenOfARunReadsWhole) {
    view->statsView->Init("Corvale", 123456, 45.3f, {}, {}, StagePicture("Corvale_Alt"), "Island");
    view->statsView->Show();
    // The HUD stays covered through both the stage card and the how-to-play screen, and is
    // uncovered once they are hidden.
    Cover(true);
    Look("stage-card");
    view->statsView->Hide();

    view->onboardingView->Show();
    Look("how-to-play");
    view->onboardingView->Hide();
    Cover(false);

    // The tutorial: its first line during the countdown, which stays hidden, then each step panel.
    Step();
    tutorial->Init();
    tutorial->ShowPassiveStep(0, 0);
    Look("tutorial-trail");
    for (int step = 0; step < 3; ++step) {
        tutorial->ShowStep(step, {});
        Look(fmt::format("tutorial-step{}", step));
        // Each panel is hidden before the next is shown, so that the texts of two steps never lie
        // over each other.
        tutorial->stepPanels[static_cast<size_t>(step)]->Hide();
    }
    tutorial->ShowPassiveStep(4, 0);
    Look("tutorial-dash");
    tutorial->ShowPassiveStep(2, 0.1f);
    RunFor(0.2);

    // In play: the start countdown, then the HUD with a level-up, a bonus and both multipliers.
    view->scoreView->SetScore(0);
    view->scoreView->AddToScore(48250);
    view->scoreView->SetHighScore(1234567);
    // The text takes percent and the bar a share of one, so the same progress is set twice, as
    // 37.5 and as 0.375.
    view->completionSliderView->SetCurrentPercent(37.5f);
    view->completionSliderView->SetBestPercent(82.4f);
    view->completionSliderView->Bar().SetFill(0.375f);
    view->numberCounterView->SetNumber(1250);
    view->timerView->Show();
    // 75 seconds, so that the clock has both a minute and seconds to show.
    view->timerView->SetTimeFromSeconds(75);
    view->countDownView->SetSeconds(3);
    view->countDownView->SetFillValue(0.7f);
    view->countDownView->Show();
    Look("hud-countdown");
    view->countDownView->Hide();
    view->floatingToast->Show("SIZE UP!", 5);
    view->timerView->ShowBonusTime(15, 5);
    view->powerUpScoreToast->SetActive(true);
    view->powerUpCoinToast->SetActive(true);
    // The threat meter with its message, the first level full and the second half way.
    ASSERT_TRUE(view->threatLevelView);
    // Ends the test if the meter is not made of five levels, before levels 0 and 1 are filled
    // below.
    ASSERT_EQ(view->threatLevelView->fillLevels.size(), 5u);
    view->threatLevelView->ShowMessage(std::nullopt, 5);
    view->threatLevelView->SetFillValueToLevel(0, 1);
    view->threatLevelView->SetFillValueToLevel(1, 0.5f);
    Look("hud-play");
    view->floatingToast->Hide();
    // The text is set while the object is still hidden, so the old one is never seen.
    view->lastSecondsTxt->text = "4";
    view->lastSecondsTxt->Object().SetActive(true);
    Look("hud-last-seconds");
    view->lastSecondsTxt->Object().SetActive(false);

    view->playerDiedAdToastView->Show({}, {}, {}, 5);
    // With the 0.4 seconds inside Look, the offer is measured 3.9 seconds after it was shown.
    RunFor(3.5);
    Look("offer-revive");
    view->playerDiedAdToastView->Hide();
    view->sunkenChestView->ShowMessage();
    Look("chest-found");

    GameEndView& end = *view->gameEndView;
    end.SetupView(48250, 48250, 37, 6, 37, 2, 1250, 2, 0.4f, {}, {}, view->accountProgressView);
    end.Show(false, true, true);
    // The end comes in two parts: the plank is read 0.9 seconds after Show, with the HUD still
    // visible, and the full end screen at 6.8 seconds, with the HUD covered.
    RunFor(0.5);
    Look("end-plank");
    RunFor(5.5);
    Cover(true);
    Look("end-screen");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MordaxScreensShot, testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
