// The end of a run: the end screen made ready at the time-out or the death, the stage's record, and, once the run is
// really over, the rewards, the challenge goals, the unlocked stages, the report, the double reward and the way out.
#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/challenges/DailyChallengeEvents.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/Analytics.h"
#include "meta/services/RewardedAdManager.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "mordaxmode/run/ThreatLevelManager.h"
#include "platform/base/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "ui/common/FloatingToastView.h"
#include "ui/mordaxmode/CompletionSliderView.h"
#include "ui/mordaxmode/GameEndView.h"

#include <algorithm>
#include <cmath>

namespace {

// Holds the stages unlocked by the last finished run, each name followed by a comma. A run that
// unlocks nothing writes an empty list over the old one.
constexpr std::string_view stagesToUnlockKey = "StagesToUnlock";
constexpr std::string_view totalMatchesKey = "TotalMatches";
constexpr int attributionRoundOneAfter = 5;
constexpr int attributionRoundTwoAt = 30;

// Doubled for a player who bought the removal of ads.
int Multiplied(int amount) {
    const RewardedAdManager* rewards = Service::GetRewardedAdManager();
    return rewards ? static_cast<int>(rewards->GetMultipliedReward(static_cast<float>(amount))) : amount;
}

int SharkPointsFor(int score) {
    const RewardedAdManager* rewards = Service::GetRewardedAdManager();
    // Without the manager the division keeps whole points only: a score of 50000 gives 50000 /
    // 22000 = 2, and 21999 gives 0.
    return rewards ? rewards->GetConvertedScoreReward(score) : score / MordaxModeManager::scoreForSharkPoint;
}

// Runs 1 to 5 log nothing. From run 6 on, round one is logged while its key is missing; round two
// needs that key present, at least 30 runs and its own key missing. One run therefore logs at most
// one round.
void CountFinishedRun() {
    const int count = Progress::SaturatingAdd(Prefs::GetInt(totalMatchesKey), 1);
    Prefs::SetInt(totalMatchesKey, count);
    if (count <= attributionRoundOneAfter)
        return;
    if (!Prefs::HasKey("RoundOneComplete"))
        Analytics::LogAttributionRoundOne();
    else if (count >= attributionRoundTwoAt && !Prefs::HasKey("RoundTwoComplete"))
        Analytics::LogAttributionRoundTwo();
}

} // namespace

// Can run before a continue and again at the later end, so it works everything out afresh: the
// points come from the whole score and the records from a maximum, and nothing is added twice.
void MordaxModeManager::PrepareGameEnd(bool stopClock) {
    const float destruction = GetDestructionPercent();
    ui->completionSliderView->SetCurrentPercent(destruction);
    ui->completionSliderView->SetBestPercent(std::max(completion, bestCompletion));
    // Cut down, not rounded: where the slider gets 66.7, the end view gets 66.
    const int destructionPercent = static_cast<int>(std::floor(destruction));
    sharkPoints = SharkPointsFor(score);
    highScore = std::max(highScore, score);
    bestCompletion = std::max(completion, bestCompletion);
    SaveStageRecord(bestCompletion);
    if (stopClock)
        timeRoutine.Stop();
    // The multiplied amounts go to the view only. The members stay as counted, because the run may
    // go on after a continue and ShowGameEnd multiplies them in place.
    ui->gameEndView->SetupView(score, highScore, totalSwimmers, totalHunters, destructionPercent,
                               Multiplied(sharkPoints), Multiplied(coins), threatLevelManager->threatLevel,
                               threatLevelManager->latestPercent, Action(this, &MordaxModeManager::GoingToLobby),
                               Action(this, &MordaxModeManager::WatchAdForBonusSharkPoints), ui->accountProgressView);
}

// Writes the member highScore, so the caller must have raised it first, as PrepareGameEnd does.
// Without Progress no record is kept.
void MordaxModeManager::SaveStageRecord(float bestComp) {
    Progress* progress = Service::GetProgress();
    if (!progress)
        return;
    // The island's two ways in share one record.
    if (stage == StageType::Corvale || stage == StageType::Corvale_Alt) {
        progress->SaveStageRecords(StageType::Corvale_Alt, highScore, bestComp);
        progress->SaveStageRecords(StageType::Corvale, highScore, bestComp);
    } else {
        progress->SaveStageRecords(stage, highScore, bestComp);
    }
}

float MordaxModeManager::ThreatStars() const {
    const int level = threatLevelManager->threatLevel;
    const float percent = threatLevelManager->latestPercent;
    return level == 0 ? percent : percent + static_cast<float>(level - 1);
}

// Started once, by the first of the ways in which an offer can end; every later one finds the run ending.
void MordaxModeManager::EndRun(bool isTimeUp, bool isHardIgnore) {
    if (endStarted)
        return;
    endStarted = true;
    floatToastRoutine = Start(ShowGameEnd(isTimeUp, isHardIgnore));
}

Routine MordaxModeManager::ShowGameEnd(bool isTimeUp, bool isHardIgnore) {
    ui->floatingToast->Hide();
    // Multiplied in place, which is right only once per run; endStarted in EndRun sees to that.
    // The points must already be set from the score by PrepareGameEnd.
    coins = Multiplied(coins);
    sharkPoints = Multiplied(sharkPoints);
    Progress* progress = Service::GetProgress();
    if (progress)
        progress->UpdateExperienceWithScore(sharkPoints);
    const float stars = ThreatStars();
    DailyChallengeEvents::Publish(DailyChallengeEvents::RampageMatchCompleted{});
    DailyChallengeEvents::Publish(DailyChallengeEvents::ScoreGoalReached{score});
    DailyChallengeEvents::Publish(DailyChallengeEvents::SurviveTimeGoalReached{totalTimePlayed});
    DailyChallengeEvents::Publish(DailyChallengeEvents::DestructionGoalReached{completion});
    DailyChallengeEvents::Publish(DailyChallengeEvents::MayhemGoalReached{stars});
    // The goals go out a frame before the tracker saves, so progress counted in that frame is part
    // of the save.
    co_await NextFrame();

    if (DailyChallengeTracker* tracker = Service::GetDailyChallengeTracker())
        tracker->SaveDailyChallengeProgress();
    StopSpawning();
    // OnGameOver cancels the coin subscription on this event, so the sum paid out and reported
    // below no longer changes.
    GameEvents::Publish(GameEvents::GameOver{});
    ui->gameEndView->Show(isTimeUp, isHardIgnore, RewardedVideoAvailable());
    if (progress)
        progress->UpdateCoins(coins);
    CheckIfStagesUnlocked();
    // Reported before the player can ask for the double reward, so coins and sharkPoints stand
    // here without it.
    Analytics::NewMordaxMode::GameEnded(stage, {.score = score,
                                                .highScore = highScore,
                                                .coins = coins,
                                                .sharkPoints = sharkPoints,
                                                .completion = completion,
                                                .bestCompletion = bestCompletion,
                                                .stars = stars,
                                                .boosted = boosted,
                                                .addedTime = addedTime,
                                                .revived = revived,
                                                .secondsPlayed = totalTimePlayed,
                                                .scoreMult = scoreMult,
                                                .coinMult = coinMult,
                                                .extraTime = extraTime,
                                                .healthDrop = healthDrop,
                                                .invulnerability = invulnerability,
                                                .magnet = magnet});
    CountFinishedRun();
}

// Owned names that match no StageType are skipped. The owned list is read before any stage is
// added, and this run's score decides, not the high score.
void MordaxModeManager::CheckIfStagesUnlocked() {
    std::vector<StageType> owned;
    for (const std::string& name : *Progress::StageInventoryIds)
        if (const auto ownedStage = ParseEnum<StageType>(name))
            owned.push_back(*ownedStage);
    std::string text;
    if (stageUnlocksConfig)
        for (const StageType unlocked : stageUnlocksConfig->UnlockedBy(stage, score, owned)) {
            const std::string name = EnumName(unlocked);
            text += name + ",";
            Progress::AddStageItem(name);
        }
    Prefs::SetString(stagesToUnlockKey, text);
    // Comes after the coins, the experience and the stage items have been updated, so they are in
    // place when the user data goes out.
    if (Progress* progress = Service::GetProgress())
        progress->UpdateBackendUserData();
}

void MordaxModeManager::WatchAdForBonusSharkPoints() {
    if (rewardDoubled || !ShowVideo(Video::DoubleReward))
        return;
    Analytics::NewMordaxMode::DoubledCoins();
}

void MordaxModeManager::OnWatchAdForBonusSharkPoints() {
    rewardDoubled = true;
    // ShowGameEnd has paid these amounts once, so paying them again makes the double; the members
    // are doubled only afterwards. With 40 coins, 40 more are paid and the view shows 80.
    if (Progress* progress = Service::GetProgress()) {
        progress->UpdateCoins(coins);
        progress->UpdateExperienceWithScore(sharkPoints);
    }
    coins *= 2;
    sharkPoints *= 2;
    ui->gameEndView->SetGameRewards(sharkPoints, coins);
    SetMuted(false);
    ui->gameEndView->ResetFinalButtons();
    showInterstitialAd = false;
}

void MordaxModeManager::OnBonusSharkPointsFailed() {
    SetMuted(false);
    ui->gameEndView->FinalButtonsNoAds();
}

void MordaxModeManager::GoingToLobby() {
    if (isLeaving)
        return;
    isLeaving = true;
    Ads* ads = Service::GetAds();
    const AdService* service = Engine::Find<AdService>();
    // After a run in which a video paid out, or for a player who bought the removal of ads, the
    // way leads straight to the menu.
    if (ads && service && showInterstitialAd && !Progress::PurchasedNoAds() && service->IsInterstitialReady()) {
        ads->InterstitialAdClosed.Add(this, &MordaxModeManager::ContinueToLobby);
        ads->InterstitialWatchedSuccessfully.Add(this, &MordaxModeManager::ContinueToLobby);
        ads->InterstitialShowFailed.Add(this, &MordaxModeManager::ContinueToLobby);
        SetMuted(true);
        if (ads->ShowInterstitialAd())
            return;
    }
    // Reached when no ad is due and when the show was refused, so leaving does not depend on an
    // ad.
    ContinueToLobby();
}

void MordaxModeManager::ContinueToLobby() {
    // All three are removed before the load, because a watched ad can also report its closing,
    // which would load the menu twice.
    if (Ads* ads = Service::GetAds()) {
        ads->InterstitialAdClosed.Remove(this, &MordaxModeManager::ContinueToLobby);
        ads->InterstitialWatchedSuccessfully.Remove(this, &MordaxModeManager::ContinueToLobby);
        ads->InterstitialShowFailed.Remove(this, &MordaxModeManager::ContinueToLobby);
    }
    Scenes::Load("Menu");
}
