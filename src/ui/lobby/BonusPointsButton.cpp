/*
 * Pays shark points and coins for watched videos and keeps the day's remaining count in Prefs.
 * Opening the pop-up refreshes the count and hooks up the watch button; a press subscribes to the
 * ad service, mutes the sound and asks for a video. The service then reports either a close, which
 * pays and lowers the count, or a failed show, which only restores the button and the sound.
 */
#include "ui/lobby/BonusPointsButton.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/RewardedAdManager.h"
#include "platform/base/DateTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/ViewTransitionEvents.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view counterKey = "AdCounter";
constexpr std::string_view stampKey = "RewardedAdCounterStamp";

// Without a rewards manager the amount comes back unchanged, so 30 stays 30; with one, the cast
// cuts off a fraction instead of rounding it.
int Multiplied(int amount) {
    const RewardedAdManager* rewards = Service::GetRewardedAdManager();
    return static_cast<int>(rewards ? rewards->GetMultipliedReward(static_cast<float>(amount))
                                    : static_cast<float>(amount));
}

} // namespace

void BonusPointsButton::OnStart() {
    if (auto* button = Object().Find<Button>())
        button->clicked.Add(this, &BonusPointsButton::OpenPopup);
    closePopupButton->clicked.Add(this, &BonusPointsButton::ResetSubscriptions);
    sharkPointsText->text = std::to_string(sharkPointReward);
    coinsText->text = std::to_string(coinReward);
}

void BonusPointsButton::OnEnd() {
    DropAdSubscriptions();
}

void BonusPointsButton::OpenPopup() {
    CheckIfCanWatch();
    watchAdsPopUp->PlayIntro();
    MultIcon->SetActive(Progress::PurchasedNoAds());
    // Once however often the pop-up opens, so that one press asks for one video.
    watchAdButton->clicked.Remove(this, &BonusPointsButton::WatchAd);
    watchAdButton->clicked.Add(this, &BonusPointsButton::WatchAd);
    ShowCounter();
}

// The stamp holds the day on which the count was last started. With 0 left and yesterday's stamp,
// the count returns to 3 and the stamp moves to now; with 1 left and today's stamp, nothing is
// written. Without a stamp the count read above stands.
void BonusPointsButton::CheckIfCanWatch() {
    if (Prefs::HasKey(counterKey)) {
        counter = Prefs::GetInt(counterKey);
    } else {
        Prefs::SetInt(counterKey, videosADay);
        counter = videosADay;
    }
    if (const auto stamp = Prefs::GetDate(stampKey)) {
        // The whole date: the same day of another year is another day.
        if (stamp->Date() == DateTime::Now().Date()) {
            watchAdButton->interactable = counter > 0;
            return;
        }
        Prefs::SetInt(counterKey, videosADay);
        counter = videosADay;
    }
    watchAdButton->interactable = counter > 0;
    Prefs::SetDate(stampKey, DateTime::Now());
}

void BonusPointsButton::ResetSubscriptions() {
    watchAdButton->clicked.Clear();
}

void BonusPointsButton::WatchAd() {
    Ads* service = Service::GetAds();
    if (!service)
        return;
    ads = *service;
    // Dropped before they are added again, so that one closed video cannot reach two handlers and
    // pay twice.
    DropAdSubscriptions();
    service->RewardedVideoAdClosed.Add(this, &BonusPointsButton::OnRewardedAdWatched);
    service->RewardedVideoAdShowFailed.Add(this, &BonusPointsButton::EnableAdButton);
    if (AudioManager* audio = Service::GetAudioManager())
        audio->MuteEverything();
    watchAdButton->interactable = false;
    if (!service->ShowRewardedVideoAd())
        EnableAdButton();
}

void BonusPointsButton::EnableAdButton() {
    DropAdSubscriptions();
    RestoreVolumes();
    watchAdButton->interactable = counter > 0;
}

void BonusPointsButton::OnRewardedAdWatched() {
    DropAdSubscriptions();
    if (Progress* progress = Service::GetProgress()) {
        progress->UpdateExperienceWithScore(Multiplied(sharkPointReward));
        progress->UpdateCoins(Multiplied(coinReward));
    }
    // Stored at once, since the next opening reads the count from Prefs. From 1 it falls to 0, the
    // label reads "0/3", and the button is locked again below as the pop-up leaves.
    counter -= 1;
    Prefs::SetInt(counterKey, counter);
    ShowCounter();
    watchAdButton->interactable = true;
    // The resume after the video brings the sound back too; this covers a video that closed without a pause.
    RestoreVolumes();
    if (counter <= 0) {
        watchAdsPopUp->PlayOutro();
        watchAdButton->interactable = false;
    }
}

// Uses the service that WatchAd kept, so the handlers come off the same object they were added to;
// before the first video there is none.
void BonusPointsButton::DropAdSubscriptions() {
    if (!ads)
        return;
    ads->RewardedVideoAdClosed.Remove(this, &BonusPointsButton::OnRewardedAdWatched);
    ads->RewardedVideoAdShowFailed.Remove(this, &BonusPointsButton::EnableAdButton);
}

void BonusPointsButton::ShowCounter() {
    counterText->text = fmt::format("{}/{}", counter, videosADay);
}

void BonusPointsButton::RestoreVolumes() {
    if (AudioManager* audio = Service::GetAudioManager())
        audio->SetSavedVolume();
}
