#pragma once

#include "platform/scene/Component.h"

class Animator;
class Button;
class CountDownView;

// The offer at the end of a run to watch a video and play on. It counts down, and the skip button slides in when
// 40% of the time is left.
//
// The offer has one outcome: the first of watch, skip and the end of the countdown closes it, and the others can no
// longer fire. Each of the three actions thus runs at most once for each Show.
class GameOverToastAdView : public Component {
public:
    static constexpr float skipButtonShare = 0.4f;

    Handle<Button> watchAdButton, skipAdButton;
    Handle<Animator> skipButtonAnimator; // "AdBtnMove" slides the skip button in
    Handle<CountDownView> countDownView;

    void Show(Action onWatchAd, Action onSkipAd, Action onTimerEnded, int countdown);
    void StopCountDown();
    void Hide();

private:
    Routine CountDown(int countdown);
    // Closes the offer, then runs the outcome.
    void Choose(const Action& outcome);

    Action timerEnded;
    RoutineHandle countDownRoutine;
};
