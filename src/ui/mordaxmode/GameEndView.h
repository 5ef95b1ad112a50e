#pragma once

#include "platform/scene/Component.h"

#include <vector>

class AccountProgressView;
class Animator;
class AudioSource;
class BarView;
class Button;
class ImageWidget;
class TextWidget;
class ViewTransitionEvents;

// The end screen of a run: a plank for the time-out or the death, the score counting up, the best score, what was
// eaten, the destruction, the rewards, a star for each threat level and the account's progress, then the buttons to
// leave or to double the reward with a video. The run fills it and gives it its actions; it decides nothing.
//
// It sits on an object that stays active, so that its routines and the plank's animator run before the screen's
// intro has shown it.
class GameEndView : public Component {
public:
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<Animator> gameEndAnim;  // "OnTimeUp", "OnDeath"
    Handle<Animator> finalButtons; // "StatsBtns", "StatsNoAds", "StatsBtnsReset"
    Handle<Button> continueButton, watchAdButton;
    Handle<TextWidget> scoreText, highScoreText, swimmerCountText, hunterCountText, destructionPercentText;
    Handle<BarView> destructionSlider;
    Handle<TextWidget> sharkPointsText, coinsText;
    Handle<SceneObject> star, glowNewHighScore;
    std::vector<Handle<ImageWidget>> threatLevelStars;
    float numLerpDuration = 2;   // seconds of the score's count-up
    Handle<AudioSource> tickSFX; // Ticks as the score counts up, at most once every tickSeconds; may be missing.
    float tickSeconds = 0.07f;

    // Set by SetupView and Show.
    Handle<AccountProgressView> accountProgressView;
    int score = 0, highScore = 0;
    bool hasAdAvailable = false;

    static constexpr float plankSeconds = 1.5f;
    static constexpr float countUpDelay = 0.5f;
    static constexpr float buttonsDelay = 2.5f;
    static constexpr float progressDelay = 1.5f;

    void SetupView(int score, int highScore, int swimmerCount, int hunterCount, int destructionPercent, int sharkPoints,
                   int coins, int threatLevel, float threatFill, Action OnClickContinue, Action OnClickWatchAd,
                   Handle<AccountProgressView> progressView);
    void Show(bool isTimeUp, bool isHardIgnore, bool hasAdAvailable);
    // After the double reward: the doubled amounts, and the panel's bars from the experience that now holds them.
    void SetGameRewards(int newSP, int newCoins);
    void ResetFinalButtons();
    void FinalButtonsNoAds();
    void Hide();
    void ShowButtons();
    void HideButtons();
    void SetButtonsInteractivity(bool value);

private:
    Routine ShowPlank(bool isTimeUp);
    void ShowScreen();
    Routine NumberLerp();
    void NewHighScore();
    Routine ShowFinalButtons(const char* trigger);
    Routine StartProgressLerp();
};
