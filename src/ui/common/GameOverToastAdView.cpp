#include "ui/common/GameOverToastAdView.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "ui/mordaxmode/CountDownView.h"

void GameOverToastAdView::Show(Action onWatchAd, Action onSkipAd, Action onTimerEnded, int countdown) {
    Object().SetActive(true);
    // A Show replaces whatever an earlier offer left, so that its actions cannot fire for this one.
    watchAdButton->clicked.Clear();
    skipAdButton->clicked.Clear();
    countDownRoutine.Stop();
    watchAdButton->clicked.Add(this, [this, onWatchAd] { Choose(onWatchAd); });
    skipAdButton->clicked.Add(this, [this, onSkipAd] { Choose(onSkipAd); });
    timerEnded = std::move(onTimerEnded);
    countDownView->SetSeconds(countdown);
    countDownView->Show();
    countDownRoutine = Start(CountDown(countdown));
}

void GameOverToastAdView::StopCountDown() {
    countDownRoutine.Stop();
}

void GameOverToastAdView::Hide() {
    countDownRoutine.Stop();
    watchAdButton->clicked.Clear();
    skipAdButton->clicked.Clear();
    timerEnded = {};
    Object().SetActive(false);
}

void GameOverToastAdView::Choose(const Action& outcome) {
    const Action chosen = outcome; // Hide drops the listener that holds it.
    Hide();
    chosen();
}

Routine GameOverToastAdView::CountDown(int countdown) {
    const auto total = static_cast<float>(countdown);
    float remaining = total;
    bool skipPending = true;
    countDownView->SetSeconds(countdown);
    countDownView->SetFillValue(1);
    co_await NextFrame();
    while (true) {
        remaining -= Time::Delta();
        if (skipPending && remaining / total <= skipButtonShare) {
            skipPending = false;
            skipButtonAnimator->SetTrigger("AdBtnMove");
        }
        countDownView->SetFillValue(remaining / total);
        countDownView->SetSeconds(static_cast<int>(remaining) + 1);
        if (remaining <= 0)
            break;
        co_await NextFrame();
    }
    Choose(timerEnded);
}
