#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AccountProgressView;
class CompletionSliderView;
class CountDownView;
class FloatingToastView;
class GameEndView;
class GameOverToastAdView;
class NumberCounterView;
class OnboardingView;
class RemainingTimeToastView;
class ScoreView;
class StatsView;
class SunkenChestView;
class TextWidget;
class ThreatLevelView;
class TimerView;

// The views of a run, as the run's manager reaches them, and the "+50" that rises from each gain.
class MordaxModeView : public Component {
public:
    static constexpr float floatingScoreSeconds = 1.3f;

    Handle<ScoreView> scoreView;
    Handle<TimerView> timerView;
    Handle<GameEndView> gameEndView;
    Handle<FloatingToastView> floatingToast;
    Handle<CountDownView> countDownView;
    Handle<ThreatLevelView> threatLevelView;
    Handle<CompletionSliderView> completionSliderView;
    Handle<RemainingTimeToastView> remainingTimeToastView;
    Handle<GameOverToastAdView> timeUpAdToastView, playerDiedAdToastView;
    Handle<TextWidget> lastSecondsTxt; // the last five seconds, large
    Handle<OnboardingView> onboardingView;
    Handle<StatsView> statsView;
    Handle<AccountProgressView> accountProgressView;
    Handle<NumberCounterView> numberCounterView; // the run's coins
    Handle<SunkenChestView> sunkenChestView;
    Handle<SceneObject> floatingScoreHolder;
    Template floatingScoreTemplate; // a text on its root
    Handle<SceneObject> loadingScreen;
    Handle<SceneObject> powerUpScoreToast, powerUpCoinToast; // shown while a multiplier runs

    // From the run's pool of floating scores, which grows to the most shown at once; each goes back after a while.
    void ShowFloatingScore(int score);

private:
    Routine DisableFloatText(Handle<SceneObject> text);
};
