/*
 * Opens the stored chest once, by video or from the lobby button after the wait. WatchAdd
 * subscribes to the video's end and failure; the end leads to CollectReward, the failure to
 * EnableAdButton, and both take the subscriptions off again. The stored unlock key stands for the
 * unopened chest.
 */
#include "ui/lobby/daily/SunkenChestWindow.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/services/Ads.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/daily/DailyRewardView.h"
#include "ui/lobby/daily/SunkenChestLobby.h"

void SunkenChestWindow::OnWake() {
    if (!Prefs::HasKey(SunkenChest::unlockKey)) {
        Object().SetActive(false);
        return;
    }
    time = StoredChestTicks();
}

void SunkenChestWindow::OnFrame() {
    const double left = MinutesUntil(time);
    btnText->text = left > 0 ? HoursAndMinutes(left) : "Open";
}

void SunkenChestWindow::WatchAdd() {
    Ads* ads = Service::GetAds();
    if (!ads) {
        EnableAdButton();
        return;
    }
    // Subscribed before the video starts, so that an end or failure raised at once is still heard.
    ads->RewardedVideoAdClosed.Add(this, &SunkenChestWindow::CollectReward);
    ads->RewardedVideoAdShowFailed.Add(this, &SunkenChestWindow::EnableAdButton);
    if (AudioManager* audio = Service::GetAudioManager())
        audio->MuteEverything();
    // A second press during the video would subscribe both handlers again.
    watchAdButton->interactable = false;
    if (!ads->ShowRewardedVideoAd())
        EnableAdButton(); // removes both handlers and brings the sound back
}

void SunkenChestWindow::EnableAdButton() {
    RemoveSubscriptions();
    if (AudioManager* audio = Service::GetAudioManager())
        audio->UnmuteEverything();
    watchAdButton->interactable = true;
}

void SunkenChestWindow::RemoveSubscriptions() {
    if (Ads* ads = Service::GetAds()) {
        ads->RewardedVideoAdClosed.Remove(this, &SunkenChestWindow::CollectReward);
        ads->RewardedVideoAdShowFailed.Remove(this, &SunkenChestWindow::EnableAdButton);
    }
}

void SunkenChestWindow::CollectReward() {
    RemoveSubscriptions();
    // One chest, one prize, however the opening was asked for.
    if (!Prefs::HasKey(SunkenChest::unlockKey))
        return;
    // Deleted before the prize is paid, so a second call stops at the check above.
    Prefs::DeleteKey(SunkenChest::unlockKey);
    sunkenChestRewards->PlayIntro();
    if (sunkenChestLobby)
        sunkenChestLobby->HideButton();
    // This view has no config, so ClaimReward pays and shows the splash without moving the login
    // calendar.
    rewardView->ClaimReward(sunkenRewardConfig->GetWeightedPrize().reward);
    sunkenChestRewards->Object().SetActive(true);
    // WatchAdd may have switched it off; the next chest needs it again.
    watchAdButton->interactable = true;
    // The chest is open, so its window has nothing more to offer.
    if (auto* transition = Object().Find<ViewTransitionEvents>(); transition && Object().IsActive())
        transition->PlayOutro();
}
