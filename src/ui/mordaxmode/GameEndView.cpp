/*
 * Fills the end screen with a run's results and plays its timed reveal. SetupView comes first,
 * because it stores the score that the count-up reads and hooks up the buttons; Show then goes to
 * ShowScreen, directly or after the plank. ShowScreen starts three independent routines, for the
 * score, the buttons and the account's progress, each with its own delay. Hide drops the button
 * actions, so another SetupView is needed before the screen is used again.
 */
#include "ui/mordaxmode/GameEndView.h"

#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/math/Scalar.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/AccountProgressView.h"
#include "ui/mordaxmode/BarView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Reads as 0 while there is no progress service.
int CurrentExperience() {
    const Progress* progress = Service::GetProgress();
    return progress ? progress->Experience.Value() : 0;
}

} // namespace

void GameEndView::SetupView(int score, int highScore, int swimmerCount, int hunterCount, int destructionPercent,
                            int sharkPoints, int coins, int threatLevel, float threatFill, Action OnClickContinue,
                            Action OnClickWatchAd, Handle<AccountProgressView> progressView) {
    this->score = score;
    this->highScore = highScore;
    accountProgressView = progressView;
    highScoreText->text =
        fmt::format("{} {}", ScriptLocalization::MordaxModeHUD::Txt_BestScore(), GroupThousands(highScore));
    swimmerCountText->text = std::to_string(swimmerCount);
    hunterCountText->text = std::to_string(hunterCount);
    destructionPercentText->text = fmt::format("{}%", destructionPercent);
    // The bar takes a fraction: 45 percent becomes 0.45.
    destructionSlider->ResetFill(static_cast<float>(destructionPercent) / 100);
    sharkPointsText->text = std::to_string(sharkPoints);
    coinsText->text = std::to_string(coins);

    // With five stars, level 2 and fill 0.4, the first two stars are full, the third is at 0.4 and
    // the rest are empty. A level at or above the number of stars fills them all and leaves
    // threatFill unused.
    for (const Handle<ImageWidget>& shown : threatLevelStars)
        shown->fillAmount = 0;
    LogInfo("THREAT LEVEL ON END = {}", threatLevel);
    LogInfo("THREAT FILL = {}", threatFill);
    const int stars = static_cast<int>(threatLevelStars.size());
    for (int i = 0; i < std::min(threatLevel, stars); ++i)
        threatLevelStars[static_cast<size_t>(i)]->fillAmount = 1;
    if (threatLevel >= 0 && threatLevel < stars)
        threatLevelStars[static_cast<size_t>(threatLevel)]->fillAmount = threatFill;

    // Cleared before adding, so that a second setup replaces the old actions instead of running
    // both on one tap.
    continueButton->clicked.Clear();
    watchAdButton->clicked.Clear();
    continueButton->clicked.Add(std::move(OnClickContinue));
    watchAdButton->clicked.Add(std::move(OnClickWatchAd));
}

void GameEndView::Show(bool isTimeUp, bool isHardIgnore, bool hasAdAvailable) {
    this->hasAdAvailable = hasAdAvailable;
    // The plank plays only with isHardIgnore; otherwise isTimeUp has no effect.
    if (isHardIgnore)
        Start(ShowPlank(isTimeUp));
    else
        ShowScreen();
}

Routine GameEndView::ShowPlank(bool isTimeUp) {
    gameEndAnim->SetTrigger(isTimeUp ? "OnTimeUp" : "OnDeath");
    co_await Seconds(plankSeconds);
    ShowScreen();
}

void GameEndView::ShowScreen() {
    transitionEvents->PlayIntro();
    // The routines overlap. With the default duration the count runs from 0.5 to 2.5 seconds, the
    // progress updates at 1.5, and the buttons come at 2.5, about when the count ends.
    Start(NumberLerp());
    Start(ShowFinalButtons(hasAdAvailable ? "StatsBtns" : "StatsNoAds"));
    Start(StartProgressLerp());
}

Routine GameEndView::NumberLerp() {
    scoreText->text = "0";
    co_await Seconds(countUpDelay);
    // Starts at the full interval, so the first change of the number may tick without waiting.
    float sinceTick = tickSeconds;
    for (float elapsed = 0; elapsed < numLerpDuration;) {
        elapsed += Time::Delta();
        sinceTick += Time::Delta();
        // Rounding up makes a positive score leave 0 on the first frame that time advances; the
        // min keeps a long last frame from passing the score.
        const float shown = std::ceil(Lerp(0.0f, static_cast<float>(score), std::min(elapsed / numLerpDuration, 1.0f)));
        std::string text = GroupThousands(static_cast<int64_t>(shown));
        // Ticks only when the visible text changes, so a small score ticks once per new number
        // rather than at every interval.
        if (text != scoreText->text && sinceTick >= tickSeconds && tickSFX) {
            tickSFX->Play();
            sinceTick = 0;
        }
        scoreText->text = std::move(text);
        co_await NextFrame();
    }
    // Written again from the integer, because a float cannot hold every whole number above
    // 16,777,216.
    scoreText->text = GroupThousands(score);
    NewHighScore();
}

void GameEndView::NewHighScore() {
    // The test is equality, so highScore must already include this run: a new best of 1,000
    // arrives as 1,000 in both. Equalling an older best counts too.
    if (score != highScore)
        return;
    star->SetActive(true);
    glowNewHighScore->SetActive(true);
}

// The routine keeps the bare pointer across its wait, so the trigger text must outlive it; the
// string literals passed by ShowScreen do.
Routine GameEndView::ShowFinalButtons(const char* trigger) {
    co_await Seconds(buttonsDelay);
    finalButtons->SetTrigger(trigger);
}

Routine GameEndView::StartProgressLerp() {
    co_await Seconds(progressDelay);
    // The run's shark points are paid before the screen shows, so the experience already holds them; the reward bar
    // previews what the double would add.
    if (accountProgressView)
        accountProgressView->UpdateRewardedAdUI(CurrentExperience(), true, false, 0);
}

void GameEndView::SetGameRewards(int newSP, int newCoins) {
    sharkPointsText->text = std::to_string(newSP);
    coinsText->text = std::to_string(newCoins);
    // The double has been paid already: adding it again would run the bar past the experience the player has.
    if (accountProgressView)
        accountProgressView->UpdateRewardedAdUI(CurrentExperience(), true, false, 0);
}

void GameEndView::ResetFinalButtons() {
    finalButtons->SetTrigger("StatsBtnsReset");
}

void GameEndView::FinalButtonsNoAds() {
    // Sound is restored only if there is an audio manager; the buttons change either way.
    if (AudioManager* audio = Service::GetAudioManager())
        audio->UnmuteEverything();
    finalButtons->SetTrigger("StatsNoAds");
}

void GameEndView::Hide() {
    transitionEvents->PlayOutro();
    // Emptied as the outro starts, so a tap while the screen is leaving runs neither action.
    continueButton->clicked.Clear();
    watchAdButton->clicked.Clear();
}

void GameEndView::ShowButtons() {
    continueButton->Object().SetActive(true);
    watchAdButton->Object().SetActive(true);
}

void GameEndView::HideButtons() {
    continueButton->Object().SetActive(false);
    watchAdButton->Object().SetActive(false);
}

void GameEndView::SetButtonsInteractivity(bool value) {
    // Only blocks or allows presses; whether the buttons are shown is up to ShowButtons and
    // HideButtons.
    continueButton->interactable = value;
    watchAdButton->interactable = value;
}
