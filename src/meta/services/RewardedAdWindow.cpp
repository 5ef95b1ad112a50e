/*
 * Runs the rewarded-ad offer from set-up to closing. SetUpWindow fills in the texts and adds the
 * closing action, ShowWindow connects the button and the ad's closing, and HideWindow disconnects
 * both and raises WindowClosed. OnEnd covers a window that ends while still shown.
 */
#include "meta/services/RewardedAdWindow.h"

#include "flow/services/Service.h"
#include "meta/services/Ads.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PaintedWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

void RewardedAdWindow::SetUpWindow(float prize, const std::string& titleText, Action onClose) {
    WindowClosed.Add(std::move(onClose));
    if (prizeAmount)
        prizeAmount->text = fmt::format("+ {}", prize);
    if (title)
        title->text = titleText;
}

void RewardedAdWindow::ShowWindow() {
    if (rewardedAdButton)
        rewardedAdButton->clicked.Add(this, &RewardedAdWindow::ShowAd);
    if (Ads* ads = Service::GetAds()) {
        ads->RewardedVideoAdClosed.Add(this, &RewardedAdWindow::HideWindow);
        subscribed = true;
    }
    // The object is switched on or off directly only when it has no transition to play, both here
    // and when hiding.
    if (auto* view = Object().Find<ViewTransitionEvents>())
        view->PlayIntro();
    else
        Object().SetActive(true);
}

void RewardedAdWindow::ShowAd() {
    LogInfo("Showing rewarded ad");
    if (Ads* ads = Service::GetAds())
        ads->ShowRewardedVideoAd();
}

void RewardedAdWindow::HideWindow() {
    // Undoes what ShowWindow added, so that showing the window again does not leave the button
    // with two handlers.
    if (rewardedAdButton)
        rewardedAdButton->clicked.Remove(this, &RewardedAdWindow::ShowAd);
    if (Ads* ads = Service::GetAds())
        ads->RewardedVideoAdClosed.Remove(this, &RewardedAdWindow::HideWindow);
    WindowClosed.Invoke();
    if (auto* view = Object().Find<ViewTransitionEvents>())
        view->PlayOutro();
    else
        Object().SetActive(false);
    subscribed = false;
}

void RewardedAdWindow::SetRewardButton(bool isOn) {
    if (!rewardedAdButton)
        return;
    // The graphic is optional, but the button's interactability is set either way.
    if (rewardedAdButton->targetGraphic)
        rewardedAdButton->targetGraphic->SetEnabled(isOn);
    rewardedAdButton->interactable = isOn;
}

void RewardedAdWindow::OnEnd() {
    // After HideWindow there is nothing left to remove. Before it, the ads service would keep a
    // handler to a window that has ended.
    if (!subscribed)
        return;
    if (Ads* ads = Service::GetAds())
        ads->RewardedVideoAdClosed.Remove(this, &RewardedAdWindow::HideWindow);
}
