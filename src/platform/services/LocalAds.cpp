/*
 * Plays the part of an ad network inside the game. Loads and showings change a few flags and post
 * their outcome through Answers, so the caller has returned before it hears the result. A
 * full-screen ad passes through Accept, then Open or FailToShow; an opened one is watched by
 * WatchTheClock and ends in Close. `isBusy` spans that whole course, which keeps two showings from
 * overlapping. Interstitials and banners must be initialized before they load, and `fill` decides
 * which formats find an ad.
 */
#include "platform/services/LocalAds.h"

#include "platform/base/Log.h"
#include "platform/data/DataFile.h"
#include "platform/input/Input.h"
#include "platform/scene/Answers.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <algorithm>

LocalAds::Fill LocalAds::ParseFill(std::string_view setting) {
    if (setting == "rewarded")
        return Fill::Rewarded;
    if (setting == "all")
        return Fill::All;
    if (setting == "none")
        return Fill::None;
    throw DataError(fmt::format("settings: \"ads\" is \"{}\": expected rewarded, all or none", setting));
}

LocalAds::LocalAds(Fill fill) : fill(fill) {
    Engine::On(Phase::Answers).Add(this, [this] { WatchTheClock(); });
}

double LocalAds::SecondsLeft() const {
    // The card can stay up after its time has run out, until Close. Three seconds late the
    // difference is -3, and this gives 0.
    return onScreen ? std::max(0.0, onScreen->endsAt - Time::RealNow()) : 0;
}

void LocalAds::ValidateIntegration() {
    if (fill == Fill::None)
        LogWarning("No ads will show: the setting \"ads\" is \"none\"");
}

bool LocalAds::Fills(AdFormat format) const {
    return fill == Fill::All || (fill == Fill::Rewarded && format == AdFormat::RewardedVideo);
}

bool LocalAds::IsInitialized(AdFormat format) const {
    return std::ranges::find(initialized, format) != initialized.end();
}

void LocalAds::Initialize(const std::string& appKey, const std::vector<AdFormat>& formats) {
    for (const AdFormat format : formats) {
        // A format that is named twice, or again in a later call, must not announce its
        // availability a second time.
        if (IsInitialized(format))
            continue;
        initialized.push_back(format);
        // Rewarded videos need no load call: they become available by themselves, while the other
        // formats wait for theirs. Without a fill nothing is posted, and the video stays
        // unavailable.
        if (format == AdFormat::RewardedVideo && Fills(format))
            Answers::Post(Action(this, [this] {
                isRewardedVideoAvailable = true;
                rewardedVideo.availabilityChanged.Invoke(true);
            }));
    }
}

bool LocalAds::Accept(AdFormat format) {
    // Taken and reset in one step, so that a setting for tests affects one request, even one that
    // is refused just below.
    const NextShowing meets = std::exchange(next, NextShowing::Shows);
    if (meets == NextShowing::Unavailable)
        return false;
    // Set here rather than in the posted action, so that a second request made before the ad opens
    // is already turned away.
    isBusy = true;
    Answers::Post(Action(this, [this, format, fails = meets == NextShowing::Fails] {
        if (fails)
            FailToShow(format);
        else
            Open(format);
    }));
    return true;
}

bool LocalAds::ShowRewardedVideo() {
    return IsRewardedVideoAvailable() && Accept(AdFormat::RewardedVideo);
}

void LocalAds::LoadInterstitial() {
    if (!IsInitialized(AdFormat::Interstitial) || isInterstitialLoaded || isInterstitialLoading)
        return;
    isInterstitialLoading = true;
    Answers::Post(Action(this, [this] {
        // Cleared before either event, so that a listener that hears of a failed load can ask for
        // another at once.
        isInterstitialLoading = false;
        if (!Fills(AdFormat::Interstitial)) {
            interstitial.loadFailed.Invoke({noFillCode, "No interstitial to fill"});
            return;
        }
        isInterstitialLoaded = true;
        interstitial.ready.Invoke();
    }));
}

bool LocalAds::ShowInterstitial() {
    // The order matters: when no interstitial is ready, Accept does not run and `next` is not used
    // up. A refusal by Accept keeps the interstitial loaded.
    if (!IsInterstitialReady() || !Accept(AdFormat::Interstitial))
        return false;
    // A loaded interstitial is good for one showing, whether or not it gets on screen.
    isInterstitialLoaded = false;
    return true;
}

void LocalAds::FailToShow(AdFormat format) {
    // Freed before the event, so that a listener can ask for another showing from inside its
    // handler.
    isBusy = false;
    if (format == AdFormat::RewardedVideo)
        rewardedVideo.showFailed.Invoke({showFailureCode, "The video could not be played"});
    else
        interstitial.showFailed.Invoke({showFailureCode, "The interstitial could not be shown"});
}

void LocalAds::Open(AdFormat format) {
    const double length = format == AdFormat::RewardedVideo ? rewardedVideoLength : interstitialLength;
    // Filled in before any event is raised, so that handlers can read OnScreen and SecondsLeft. A
    // rewarded video opened at real time 100 ends at 115.
    onScreen = Showing{.format = format, .endsAt = Time::RealNow() + length};
    Engine::Get<Input>().SetBlocked(true);
    Time::SetSuspended(true);
    Engine::NotifyPause(true);
    cardOpened.Invoke();
    if (format == AdFormat::RewardedVideo) {
        rewardedVideo.opened.Invoke();
        rewardedVideo.started.Invoke();
    } else {
        interstitial.opened.Invoke();
        interstitial.showSucceeded.Invoke();
    }
}

void LocalAds::WatchTheClock() {
    if (!onScreen || onScreen->hasEnded || !Time::HasReached(Time::RealNow(), onScreen->endsAt))
        return;
    // Makes the end count once, though the card stays on screen. A video closed after 10 of its 15
    // seconds never gets here, so it earns no reward.
    onScreen->hasEnded = true;
    if (onScreen->format == AdFormat::RewardedVideo) {
        rewardedVideo.ended.Invoke();
        rewardedVideo.rewarded.Invoke();
    }
}

void LocalAds::Close() {
    if (!onScreen)
        return;
    const AdFormat format = onScreen->format;
    onScreen.reset();
    Engine::Get<Input>().SetBlocked(false);
    Time::SetSuspended(false);
    Engine::NotifyPause(false);
    // `isBusy` holds until this runs, so no new showing is accepted between the card going away
    // and `closed`.
    Answers::Post(Action(this, [this, format] {
        isBusy = false;
        if (format == AdFormat::RewardedVideo)
            rewardedVideo.closed.Invoke();
        else
            interstitial.closed.Invoke();
    }));
}

void LocalAds::ClickAd() {
    if (!onScreen)
        return;
    if (onScreen->format == AdFormat::RewardedVideo)
        rewardedVideo.clicked.Invoke();
    else
        interstitial.clicked.Invoke();
}

void LocalAds::LoadBanner() {
    if (!IsInitialized(AdFormat::Banner))
        return;
    Answers::Post(Action(this, [this] {
        if (!Fills(AdFormat::Banner)) {
            banner.loadFailed.Invoke({noFillCode, "No banner to fill"});
            return;
        }
        isBannerLoaded = true;
        banner.loaded.Invoke();
    }));
}

void LocalAds::DisplayBanner() {
    // Hiding does not unload a banner, so it can be displayed again without another load.
    if (!isBannerLoaded || isBannerDisplayed)
        return;
    isBannerDisplayed = true;
    bannerChanged.Invoke(true);
}

void LocalAds::HideBanner() {
    if (!isBannerDisplayed)
        return;
    isBannerDisplayed = false;
    bannerChanged.Invoke(false);
}

void LocalAds::ClickBanner() {
    if (isBannerDisplayed)
        banner.clicked.Invoke();
}
