/*
 * Takes the screens at the end of a run through their timed sequence and checks the figures,
 * stars, sounds and buttons on the way. The fixture sets up the services, spawns the screens and
 * records the triggers sent to the final buttons. SetUpEnd hands over the figures and two counting
 * actions, and Show then starts the sequence: the plank if wanted, the screen, the count-up of the
 * score and last the buttons. The remaining tests cover the stage card, which has its own Init and
 * Show, and the chest message.
 */
#include "ui/mordaxmode/GameEndView.h"
#include "content/screens/MordaxEndScreen.h"
#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/AccountProgressView.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/StatsView.h"
#include "ui/mordaxmode/SunkenChestView.h"

namespace {

class MordaxEndScreens : public EngineTest {
protected:
    // Services come first and the game data is initialized before the scene is spawned, so
    // whatever reads progress while the screens start finds it ready.
    MordaxEndScreens() {
        SceneObject& services = SceneObject::Create("Services");
        Service::SetProgress(services.Add<Progress>());
        Service::SetAchievementTracker(services.Add<AchievementTracker>());
        Service::GetProgress()->InitializeGameData();
        Spawn("scene", [this](SceneObject& root) {
            MordaxModeView& made = root.Add<MordaxModeView>();
            AddMordaxEndScreens(root, made);
            view = made;
        });
        Step();
        end = view->gameEndView;
        // Keeps the names in order, so a test can tell which row was asked for and that it was
        // asked for once. Each name is copied into a string, as a string_view doesn't own its
        // characters.
        end->finalButtons->triggered.Add(
            Handler<std::string_view>([this](std::string_view name) { buttonRows.emplace_back(name); }));
    }

    // Only the score, the best and the threat vary; the tests rely on the fixed figures of 12
    // swimmers, 3 hunters, 45 percent, 2 shark points and 130 coins.
    void SetUpEnd(int score, int best, int threatLevel = 0, float threatFill = 0) {
        end->SetupView(score, best, 12, 3, 45, 2, 130, threatLevel, threatFill, Action([this] { ++continues; }),
                       Action([this] { ++videos; }), view->accountProgressView);
    }

    std::vector<float> Stars() const {
        std::vector<float> fills;
        for (const Handle<ImageWidget>& star : end->threatLevelStars)
            fills.push_back(star->fillAmount);
        return fills;
    }

    Handle<MordaxModeView> view;
    Handle<GameEndView> end;
    std::vector<std::string> buttonRows;
    // The test framework makes a new fixture for each test, so these counts start at 0.
    int continues = 0, videos = 0;
};

TEST_F(MordaxEndScreens, SetupFillsTheFiguresAndAStarForEachThreatLevelPassed) {
    // Two levels passed fill the first two stars, the fraction 0.4 goes to the third, and the rest
    // stay empty.
    SetUpEnd(1250, 4000, 2, 0.4f);
    EXPECT_EQ(end->highScoreText->text, ScriptLocalization::MordaxModeHUD::Txt_BestScore() + " 4,000");
    EXPECT_EQ(end->swimmerCountText->text, "12");
    EXPECT_EQ(end->hunterCountText->text, "3");
    EXPECT_EQ(end->destructionPercentText->text, "45%");
    // The text shows the percentage as given, while the bar takes it as a fraction: 45 / 100.
    EXPECT_FLOAT_EQ(end->destructionSlider->MainFill(), 0.45f);
    EXPECT_EQ(end->sharkPointsText->text, "2");
    EXPECT_EQ(end->coinsText->text, "130");
    EXPECT_EQ(Stars(), (std::vector<float>{1, 1, 0.4f, 0, 0}));

    // Past the last star every star is full; a second setup leaves one listener on each button.
    SetUpEnd(1250, 4000, 7, 0.9f);
    EXPECT_EQ(Stars(), (std::vector<float>{1, 1, 1, 1, 1}));
    end->continueButton->clicked.Invoke();
    end->watchAdButton->clicked.Invoke();
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(videos, 1);
}

TEST_F(MordaxEndScreens, WithThePlankTheScreenComesAfterItAndTheScoreCountsUpToATiedBest) {
    SetUpEnd(1250, 1250);
    // The flags stand for the plank, time up instead of death, and a video on offer.
    end->Show(true, true, false);
    Step();
    EXPECT_FALSE(end->transitionEvents->Object().IsActive());
    EXPECT_TRUE(end->gameEndAnim->Object().FindChild("timeUpPlank")->IsActive());
    EXPECT_FALSE(end->gameEndAnim->Object().FindChild("deathPlank")->IsActive());
    // The plank has given way to the screen, but the count hasn't begun.
    RunFor(1.55);
    EXPECT_TRUE(end->transitionEvents->Object().IsActive());
    EXPECT_EQ(end->scoreText->text, "0");
    RunFor(1.5);
    const int halfway = std::stoi(end->scoreText->text);
    EXPECT_GT(halfway, 0);
    ASSERT_TRUE(end->tickSFX);
    // The sound may be between two ticks at a given moment, so this waits a little for one. The
    // halfway figure was read before the wait and isn't changed by it.
    EXPECT_TRUE(RunUntil([&] { return end->tickSFX->IsPlaying(); }, 0.1)) << "the count ticks as it goes";
    EXPECT_LT(halfway, 1250);
    EXPECT_FALSE(end->star->IsActive());
    // Past the end of the count. The star waits for this, since showing it earlier would give the
    // result away.
    RunFor(1.1);
    EXPECT_EQ(end->scoreText->text, "1,250");
    EXPECT_TRUE(end->star->IsActive()) << "a tie is a best";
    EXPECT_TRUE(end->glowNewHighScore->IsActive());
    EXPECT_EQ(buttonRows, std::vector<std::string>{"StatsNoAds"});
    // The trigger has gone out, but the buttons are only checked after another step, which lets
    // the row take effect.
    Step();
    EXPECT_TRUE(end->continueButton->Object().IsActive());
    EXPECT_FALSE(end->watchAdButton->Object().IsActive()) << "no video, no double";
}

TEST_F(MordaxEndScreens, WithoutThePlankAndNoCountUpTheScoreShowsAtOnceAndTheDoubleIsOffered) {
    SetUpEnd(900, 5000);
    // A count of no length must go straight to the final score.
    end->numLerpDuration = 0;
    end->Show(false, false, true);
    EXPECT_TRUE(end->transitionEvents->Object().IsActive());
    RunFor(0.55);
    EXPECT_EQ(end->scoreText->text, "900");
    EXPECT_FALSE(end->star->IsActive());
    RunFor(2);
    EXPECT_EQ(buttonRows, std::vector<std::string>{"StatsBtns"});
    Step();
    EXPECT_TRUE(end->watchAdButton->Object().IsActive());
}

// The double's shark points are paid before the screen hears of them: the panel starts from the experience as it is.
TEST_F(MordaxEndScreens, TheDoubledRewardsShowAndTheBarsStartFromTheExperienceThatHoldsThem) {
    Progress& progress = *Service::GetProgress();
    progress.Experience.Set(50); // the first milestone is at 100
    SetUpEnd(44000, 44000);
    end->Show(true, false, true);
    RunFor(3);
    // The 40 points are stored before the screen is told: 50 + 40 = 90, and 90 of 100 fills 0.9 of
    // the bar. If SetGameRewards added them again, the sum would be 130, past the milestone.
    progress.Experience.Set(90);
    end->SetGameRewards(40, 260);
    EXPECT_EQ(end->sharkPointsText->text, "40");
    EXPECT_EQ(end->coinsText->text, "260");
    EXPECT_FLOAT_EQ(view->accountProgressView->xpSlider->Value(), 0.9f);
    end->ResetFinalButtons();
    // Looks only at the latest trigger, because the sequence may have sent its own before.
    EXPECT_EQ(buttonRows.back(), "StatsBtnsReset");
}

TEST_F(MordaxEndScreens, TheStageCardShowsItsRecordsAndItsButtonsRunTheirActions) {
    StatsView& stats = *view->statsView;
    int boosts = 0, starts = 0;
    stats.Init("Corvale", 1234567, 45.3f, Action([&] { ++boosts; }), Action([&] { ++starts; }), {}, "Island");
    EXPECT_EQ(stats.highScoreText->text, "1,234,567");
    EXPECT_EQ(stats.bestCompletionPercentText->text, "45.3%");
    EXPECT_NEAR(stats.bestCompletionPercentSlider->Value(), 0.453f, 1e-4f);
    EXPECT_EQ(stats.titleText->text, "Corvale");
    EXPECT_EQ(stats.subTitleText->text, "Island");

    stats.Show();
    stats.watchAdButton->clicked.Invoke();
    EXPECT_EQ(boosts, 1);
    EXPECT_TRUE(stats.Object().IsActive()) << "the run hides it once the video is over";
    // The card is still up from the first Show, so the play button now holds two sets of handlers
    // and one click counts twice. That click also hides the card, which removes both sets.
    stats.Show();
    stats.playButton->clicked.Invoke();
    EXPECT_EQ(starts, 2) << "each show adds its handlers";
    stats.playButton->clicked.Invoke();
    EXPECT_EQ(starts, 2) << "hiding took them all";
    Step();
    EXPECT_FALSE(stats.Object().IsActive());

    // Empty actions are allowed: the button then only hides the card.
    stats.Init("Corvale", 0, 0, {}, {}, {}, "");
    stats.Show();
    stats.playButton->clicked.Invoke();
    Step();
    EXPECT_FALSE(stats.Object().IsActive()) << "hides without a continue action";
}

TEST_F(MordaxEndScreens, TheChestMessageShowsAndGoesByItself) {
    SunkenChestView& chest = *view->sunkenChestView;
    chest.ShowMessage();
    EXPECT_TRUE(chest.Object().IsActive());
    // Nothing calls Hide here; the message has to end by its own time, within 2.6 seconds.
    RunFor(2.6);
    EXPECT_FALSE(chest.Object().IsActive());
}

} // namespace
