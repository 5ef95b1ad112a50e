#include "ui/common/GameOverToastAdView.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "ui/mordaxmode/CountDownView.h"

#include <utility>

void GameOverToastAdView::Show(Action onWatchAd, Action onSkipAd, Action onTimerEnded, int countdown) {
    Object().SetActive(true);
    // A Show replaces whatever an earlier offer left, so that its actions cannot fire for this one.
    watchAdButton->clicked.Clear();
    skipAdButton->clicked.Clear();
    countDownRoutine.Stop();
    // A press runs on a copy of the listeners, so the action that a listener holds outlives the Hide in Choose.
    watchAdButton->clicked.Add(this, [this, watch = std::move(onWatchAd)] { Choose(watch); });
    skipAdButton->clicked.Add(this, [this, skip = std::move(onSkipAd)] { Choose(skip); });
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
    Hide();
    outcome();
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
    const Action ended = std::exchange(timerEnded, {}); // Hide forgets the member
    Choose(ended);
}
