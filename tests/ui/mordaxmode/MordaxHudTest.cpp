/*
 * Builds the HUD shown during a run and checks what its views write, how long they stay and that
 * they leave the pointer to the joystick. The constructor spawns the HUD and runs one step, and
 * the tests reach the single views through the one MordaxModeView handle. Texts are read right
 * after a setter, while toasts and bonuses are followed by letting time run. The last test opens
 * many views together and probes what the pointer would hit.
 */
#include "content/screens/MordaxHud.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "platform/widgets/Widgets.h"
#include "support/EngineTest.h"
#include "ui/common/FloatingToastView.h"
#include "ui/common/GameOverToastAdView.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/mordaxmode/CompletionSliderView.h"
#include "ui/mordaxmode/CountDownView.h"
#include "ui/mordaxmode/RemainingTimeToastView.h"
#include "ui/mordaxmode/ScoreView.h"
#include "ui/mordaxmode/TimerView.h"

namespace {

class MordaxHud : public EngineTest {
protected:
    MordaxHud() {
        Spawn("scene", [this](SceneObject& root) { view = AddMordaxHud(root); });
        Step();
    }

    Handle<MordaxModeView> view;
};

TEST_F(MordaxHud, ScoreAndCompletionReadAsTheRunWritesThem) {
    ScoreView& score = *view->scoreView;
    // Gives the additions below a known number to start from.
    score.SetScore(0);
    score.AddToScore(1200);
    EXPECT_EQ(score.scoreText->text, "1200");
    score.AddToScore(50);
    EXPECT_EQ(score.scoreText->text, "1250") << "plain digits while it counts";
    score.SetHighScore(1250);
    const std::string best = ScriptLocalization::MordaxModeHUD::Txt_BestScore();
    EXPECT_EQ(score.highScoreText->text, best + " 1,250");
    // A score set in one go can carry a thousands separator. Adding has to read past it: stopping
    // at the comma would take 12,000 as 12 and give 17.
    score.SetScore(12000);
    score.AddToScore(5);
    EXPECT_EQ(score.scoreText->text, "12005") << "a grouped score still reads as its number";

    CompletionSliderView& completion = *view->completionSliderView;
    completion.SetCurrentPercent(37.5f);
    completion.SetBestPercent(80);
    EXPECT_EQ(completion.currentPercentText->text, "37.5%");
    // A whole percentage is written without decimals, unlike 37.5 above.
    EXPECT_EQ(completion.bestPercentText->text, ScriptLocalization::MordaxModeHUD::Txt_BestCompletion() + " 80%");
}

TEST_F(MordaxHud, TheClockShowsMinutesAndSecondsAndTheLatestBonusStaysItsWholeTime) {
    TimerView& timer = *view->timerView;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds: the hour is dropped and the minutes start
    // again from 0. Seconds keep two digits.
    for (const auto& [seconds, shown] : {std::pair{125, "2:05"}, {59, "0:59"}, {3725, "2:05"}, {0, "0:00"}}) {
        timer.SetTimeFromSeconds(seconds);
        EXPECT_EQ(timer.timeText->text, shown) << seconds;
    }
    timer.Show();
    timer.ShowBonusTime(15, 1.5f);
    RunFor(1);
    // The first bonus would end at 1.5 seconds and this one ends at 2.5. The check at 2.4 fails if
    // the first one's hiding isn't called off, and at 2.6 the text must be gone.
    timer.ShowBonusTime(20, 1.5f);
    RunFor(1.4);
    EXPECT_TRUE(timer.bonusTimeText->Object().IsActive());
    EXPECT_EQ(timer.bonusTimeText->text, "+20");
    RunFor(0.2);
    EXPECT_FALSE(timer.bonusTimeText->Object().IsActive());
}

TEST_F(MordaxHud, TheRemainingTimeToastGoesAfterItsDurationAndTheCountDownWritesItsRing) {
    RemainingTimeToastView& toast = *view->remainingTimeToastView;
    toast.SetUp(15);
    toast.Show();
    EXPECT_EQ(toast.timeRemainingTxt->text, "15");
    EXPECT_TRUE(toast.Object().IsActive());
    // The toast stays for about two seconds, whatever number of seconds it announces.
    RunFor(1.9);
    EXPECT_TRUE(toast.Object().IsActive());
    RunFor(0.2);
    EXPECT_FALSE(toast.Object().IsActive());

    CountDownView& countdown = *view->countDownView;
    countdown.SetSeconds(3);
    countdown.SetFillValue(0.25f);
    // The number and the ring are set before Show, which must leave both as they are.
    countdown.Show();
    EXPECT_TRUE(countdown.Object().IsActive());
    EXPECT_EQ(countdown.timerText->text, "3");
    EXPECT_FLOAT_EQ(countdown.timerFill->fillAmount, 0.25f);
    countdown.Hide();
    Step();
    EXPECT_FALSE(countdown.Object().IsActive());
}

TEST_F(MordaxHud, OnlyButtonsTakeThePointerSoTheJoystickWorksUnderEverything) {
    view->floatingToast->Show("GO!");
    view->countDownView->Show();
    view->remainingTimeToastView->Show();
    // Five seconds outlast the two steps below, so the bonus is still up when the screen is
    // probed.
    view->timerView->ShowBonusTime(15, 5);
    view->lastSecondsTxt->Object().SetActive(true);
    view->lastSecondsTxt->text = "5";
    // No button is pressed in this test, so the actions can be empty.
    view->timeUpAdToastView->Show({}, {}, {}, 5);
    Step(2);
    Widgets& widgets = Engine::Get<Widgets>();
    int checked = 0;
    for (SceneObject* object : WidgetQueries::Visible()) {
        const auto point = WidgetQueries::ScreenPoint(*object);
        if (!point)
            continue;
        // The hit may be another object than the one probed, such as a button lying over it or a
        // label inside one, so the check looks for a Button among the parents. No hit at all is
        // fine: the pointer passes through to the joystick.
        SceneObject* hit = widgets.HitAt(*point);
        if (hit) {
            EXPECT_NE(hit->FindInParents<Button>(), nullptr) << object->Path() << " takes the pointer";
            ++checked;
        }
    }
    // Without this, the loop would also pass if nothing on the screen could be hit.
    EXPECT_GT(checked, 0) << "the offer's buttons do take it";
}

} // namespace
