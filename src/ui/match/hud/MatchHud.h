#pragma once

#include "core/ui/SliderValues.h"
#include "flow/config/GameMode.h"
#include "flow/launcher/MatchPeers.h"
#include "meta/services/RewardedAdReferences.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "ui/match/hud/UiEvents.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ActionButton;
class Button;
class CanvasGroup;
class LeaderBoardView;
class TextWidget;
struct Achievement;
struct GameConfig;

// The heads-up display of a networked match, the MatchUI that the launcher drives. It decides nothing: the match flow
// and the avatars show its banners and pop-ups, write its clock and countdowns, and fill the board that the match ends
// on. Its one piece of logic is the offer at the end of a match to multiply the experience just earned by watching an
// ad, with the experience bar running toward the next reward.
//
// The launcher's continueButton leaves the finished match; its rewardHolder is the object of the panel's holder.
class MatchHud final : public MatchUI {
public:
    static constexpr float becomeMordaxSeconds = 1.5f;
    static constexpr float startBannerSeconds = 10;
    static constexpr float lerpDelayAfterGame = 2.5f; // Before the bar first moves, so the board can be read.
    static constexpr float lerpDelay = 1;
    // A timed banner whose animator takes this trigger is given this long to leave before it is switched off.
    static constexpr const char* bannerAwayTrigger = "BannerAway";
    static constexpr float bannerAwaySeconds = 0.2f;

    Handle<LeaderBoardView> leaderboardPanel;
    Handle<TextWidget> timerText, startTimerText, respawnTimer;
    Handle<SceneObject> toastCanvas; // Where the pop-ups are made.
    Handle<ActionButton> action;
    Handle<CanvasGroup> blood; // A red veil whose alpha the match flow sets from Mordax's health.
    std::shared_ptr<const GameConfig> config;
    Handle<Button> singlePlayerStartBoostButton, singlePlayerNoStartBoostButton;
    RewardedAdReferences rewardedAdReferences;
    std::vector<AnimationHolder> animHolders; // Each value at most once.
    Template finishEntry;                     // One row of the finish board, carrying a FinishLeaderboardEntry.
    Handle<SceneObject> finishRows;           // Where the rows go: the FinishLeaderBoard banner or a column in it.
    // Makes the model of a milestone's reward under the holder, from the template path that the milestone names.
    std::function<SceneObject*(SceneObject& holder, const std::string& skinPath)> makeRewardModel;

    std::map<UiEvents, Handle<SceneObject>> animationHolders; // Built from animHolders when the HUD wakes.
    SliderValues xpValues;                                    // The experience band that the bar shows.
    RoutineHandle lerpRoutine;

    void OnWake() override;
    void OnEnd() override;

    void ShowMatchHUD() override;
    void HideMatchHUD();

    // With a duration above 0 the banner hides itself after that many seconds of game time; otherwise it stays. Each
    // call runs on its own, so a banner shown again hides when the earlier call's time is up.
    void StartAnimation(UiEvents events, float duration);
    // The banner that opens play, for the mode that the player chose: Mordax's own in SharkOnly, the hunt otherwise.
    void StartGameBanner(GameMode selectedMode);
    void StartScoreUp(float duration, int score);
    void StarKillShot(float duration, int score);
    void BecomeMordax(const std::string& playerName, Color playerColor);
    void AddPlayer(const std::string& name, int score, int exp, Color color, bool myPlayer);

    // Draws the band of the experience bar and starts it moving. `wentOver` says that the bar has just filled the band
    // that ended at `oldXP`.
    void UpdateRewardedAdUI(bool updateRewardSlider, bool wentOver, int oldXP);
    // The band that `currXP` falls in, between the last owned milestone reached and the next reward not yet owned; its
    // end is 0 past the last reward.
    void CalcXPValues(int currXP);

    void ShowPromoStartButtons(Action onUsePromo, Action onIgnorePromo) override;
    void DisablePromoStartButtons() override;
    void HidePromoStartButtons() override;
    void ShowContinueButton(Action onContinue) override;

private:
    Routine ActivateAnimation(UiEvents events, float duration);
    Routine PopUp(UiEvents events, float duration, std::string text);
    Routine ActivateBecomeMordax(std::string playerName, Color playerColor);
    Routine ContinueButtonDelay();
    Routine LerpXPSlider(bool updateRewardSlider, float delay);

    void ShowRewardedAd();
    void OnRewardedAdClosed();
    void ReEnableContinue();
    static void SetMuted(bool isMuted);
    void RemoveAdHandlers();
    void PlaceRewardModel(const Achievement& milestone);
};
