// The run's videos: the growth boost before the start, and the one continue of a run at its time-out or the shark's
// death. Each offer listens for the two ends of its video and has one outcome, whatever the player presses next.
#include "flow/services/Service.h"
#include "meta/services/Ads.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdService.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/FloatingToastView.h"
#include "ui/common/GameOverToastAdView.h"
#include "ui/mordaxmode/StatsView.h"

namespace {

constexpr float continueBonusHideDelay = 1.5f;

} // namespace

// Asked of the ad service itself, at the moment of each decision.
bool MordaxModeManager::RewardedVideoAvailable() {
    const AdService* ads = Engine::Find<AdService>();
    return ads && ads->IsRewardedVideoAvailable();
}

// Returns true once the request is taken, even when the show failed at once; in that case
// OnVideoFailed has already run its outcome before the return.
bool MordaxModeManager::ShowVideo(Video video) {
    if (pendingVideo != Video::None)
        return false;
    // Set before the show, because both handlers choose their outcome by this field and a show
    // that fails at once calls OnVideoFailed from in here.
    pendingVideo = video;
    Ads* ads = Service::GetAds();
    if (ads) {
        ads->RewardedVideoAdClosed.Add(this, &MordaxModeManager::OnVideoClosed);
        ads->RewardedVideoAdShowFailed.Add(this, &MordaxModeManager::OnVideoFailed);
    }
    // Muted before the show: an instant failure unmutes in OnVideoFailed, and muting after that
    // would leave the run silent.
    SetMuted(true);
    // A video that went away since the offer showed fails at once.
    if (!ads || !ads->ShowRewardedVideoAd())
        OnVideoFailed();
    return true;
}

// The Ignore methods call this too, so an offer that ends in another way leaves no listener behind
// to grant its bonus later.
void MordaxModeManager::ForgetVideo() {
    pendingVideo = Video::None;
    if (Ads* ads = Service::GetAds()) {
        ads->RewardedVideoAdClosed.Remove(this, &MordaxModeManager::OnVideoClosed);
        ads->RewardedVideoAdShowFailed.Remove(this, &MordaxModeManager::OnVideoFailed);
    }
}

// A closed video counts as watched, however early it was closed.
void MordaxModeManager::OnVideoClosed() {
    // Copied first, since ForgetVideo resets the field to None and the switch would then do
    // nothing. The outcome methods reached from here unmute the sound themselves.
    const Video video = pendingVideo;
    ForgetVideo();
    switch (video) {
    case Video::Growth:
        OnGrowthRecieved();
        break;
    case Video::MoreTime:
        OnMoreTimeGained();
        break;
    case Video::Revive:
        OnRevivedGained();
        break;
    case Video::DoubleReward:
        OnWatchAdForBonusSharkPoints();
        break;
    case Video::None:
        break;
    }
}

// A failed continue is treated like a declined one: the run ends with isHardIgnore false. A failed
// growth boost still starts the countdown, without the points.
void MordaxModeManager::OnVideoFailed() {
    const Video video = pendingVideo;
    ForgetVideo();
    SetMuted(false);
    switch (video) {
    case Video::Growth:
        IgnoreGrowthBoostAd();
        break;
    case Video::MoreTime:
        IgnoreTimeOutBonus(false);
        break;
    case Video::Revive:
        IgnoreDeathBonus(false);
        break;
    case Video::DoubleReward:
        OnBonusSharkPointsFailed();
        break;
    case Video::None:
        break;
    }
}

void MordaxModeManager::SetMuted(bool muted) {
    if (muted == isMuted)
        return;
    isMuted = muted;
    if (AudioManager* audio = Service::GetAudioManager()) {
        if (muted)
            audio->MuteEverything();
        else
            audio->UnmuteEverything();
    }
}

// --- The growth boost

void MordaxModeManager::WatchAdToGrow() {
    if (boosted)
        return;
    ShowVideo(Video::Growth);
}

void MordaxModeManager::OnGrowthRecieved() {
    SetMuted(false);
    boosted = true;
    ui->statsView->Hide();
    if (Shark())
        Shark()->Grow(growthBoostPoints, true);
    // The countdown waits for the video's outcome: this method and IgnoreGrowthBoostAd each start
    // it, not the button press.
    StartCountDownRoutine();
    showInterstitialAd = false;
}

void MordaxModeManager::IgnoreGrowthBoostAd() {
    ui->statsView->Hide();
    StartCountDownRoutine();
}

// --- The continue

void MordaxModeManager::OfferContinue(bool isTimeUp) {
    // One continue serves the whole run, so a shark revived once gets no offer at a later
    // time-out. Passing true here marks an end without an offer; a declined or failed one passes
    // false.
    if (usedAdContinueBonus || isOnboarding || !RewardedVideoAvailable()) {
        if (isTimeUp)
            IgnoreTimeOutBonus(true);
        else
            IgnoreDeathBonus(true);
        return;
    }
    offerOpen = true;
    if (isTimeUp)
        ui->timeUpAdToastView->Show(Action(this, &MordaxModeManager::WatchAdForMoreTime),
                                    Action(this, [this] { IgnoreTimeOutBonus(false); }),
                                    Action(this, [this] { IgnoreTimeOutBonus(false); }), offerSeconds);
    else
        ui->playerDiedAdToastView->Show(Action(this, &MordaxModeManager::WatchAdToRevive),
                                        Action(this, [this] { IgnoreDeathBonus(false); }),
                                        Action(this, [this] { IgnoreDeathBonus(false); }), offerSeconds);
}

void MordaxModeManager::WatchAdForMoreTime() {
    if (!offerOpen || endStarted)
        return;
    addedTime = true;
    usedAdContinueBonus = true;
    // Stops the toast's five seconds, which would otherwise run on during the video and could end
    // the run through IgnoreTimeOutBonus.
    ui->timeUpAdToastView->StopCountDown();
    ShowVideo(Video::MoreTime);
}

void MordaxModeManager::OnMoreTimeGained() {
    SetMuted(false);
    offerOpen = false;
    usedAdContinueBonus = true;
    SetShield(Shield::TimeOut, false);
    // The 30 seconds go on before RestartClock, so the clock has time to count when it runs again.
    AddBonusSeconds(moreTimeSeconds, continueBonusHideDelay);
    RestartClock();
    if (Shark())
        Shark()->StartMoving();
    ui->timeUpAdToastView->Hide();
    showInterstitialAd = false;
}

void MordaxModeManager::IgnoreTimeOutBonus(bool isHardIgnore) {
    // Drops a pending video before the run ends, so that its late close cannot add time to a
    // finished run. Repeated calls do no harm, because EndRun starts the end once.
    ForgetVideo();
    offerOpen = false;
    ui->timeUpAdToastView->Hide();
    EndRun(true, isHardIgnore);
}

void MordaxModeManager::WatchAdToRevive() {
    if (!offerOpen || endStarted)
        return;
    ui->playerDiedAdToastView->StopCountDown();
    ShowVideo(Video::Revive);
}

void MordaxModeManager::OnRevivedGained() {
    SetMuted(false);
    offerOpen = false;
    usedAdContinueBonus = true;
    revived = true;
    if (Shark())
        Shark()->Revive();
    // Lifts the time-out's hold only; a power-up shield that still runs keeps the revived shark
    // from harm.
    SetShield(Shield::TimeOut, false);
    ui->playerDiedAdToastView->Hide();
    AddBonusSeconds(reviveSeconds, continueBonusHideDelay);
    ui->floatingToast->Hide();
    RestartClock();
    showInterstitialAd = false;
}

void MordaxModeManager::IgnoreDeathBonus(bool isHardIgnore) {
    ForgetVideo();
    offerOpen = false;
    ui->playerDiedAdToastView->Hide();
    EndRun(false, isHardIgnore);
}
