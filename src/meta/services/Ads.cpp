/*
 * Drives the ad service from login to the closing of an ad. On a phone, waking prepares the
 * service and starting launches a routine that waits for the login, then sets up rewarded videos
 * and, unless the player has bought them off, the banner and interstitials. What the service
 * reports reaches small handlers, which raise this component's own events, write to the log or
 * send analytics. A backend test answer can also set up the removable formats, and the Initialized
 * flags record what has been done.
 */
#include "meta/services/Ads.h"

#include "core/settings/Prefs.h"
#include "match/GameLogic.h"
#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "meta/progress/Progress.h"
#include "meta/services/Analytics.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/services/RatingService.h"

namespace {

bool RunsOnPhone() {
    const Platform platform = Engine::Get<Device>().RunsOn();
    return platform == Platform::Android || platform == Platform::IPhone;
}

// An interstitial that stays up this long counts as watched. Real seconds, as the calendar counts them.
constexpr TimeSpan interstitialWatchTime{15.0};

// The interstitial handlers give analytics this one place, whichever screen asked for the ad.
constexpr auto interstitialLocation = Analytics::Ads::Location::MatchEnd;

} // namespace

void Ads::OnWake() {
    if (!RunsOnPhone())
        return;
    AdService* service = Engine::Find<AdService>();
    if (!service) {
        LogWarning("There is no ad service: no ad will show");
        return;
    }
    service->EnableClientSideCallbacks();
    // The advertiser id and the device identifier would single the player out, so neither is logged.
    service->ValidateIntegration();
    service->SetUserId(Engine::Get<Device>().Identifier());
}

// Both conditions matter: the routine fetches the service with Engine::Get, so it is started only
// where Find has seen one.
void Ads::OnStart() {
    if (RunsOnPhone() && Engine::Find<AdService>())
        Start(InitializeAfterLogin());
}

void Ads::OnPause(bool isPaused) {
    if (AdService* service = Engine::Find<AdService>())
        service->SetApplicationPaused(isPaused);
}

void Ads::OnEnd() {
    Prefs::DeleteKey("HasAllAds");
}

// Rewarded videos are set up for every player who gets here, since a purchase removes only the
// banner and interstitials.
Routine Ads::InitializeAfterLogin() {
    co_await Until{[] { return *Account::isLoggedIn; }};
    AdService& service = Engine::Get<AdService>();
    const bool isIPhone = Engine::Get<Device>().RunsOn() == Platform::IPhone;
    // Kept as a member because InitializeRemovableAds needs it again, possibly long after this
    // routine has ended.
    key = Engine::Get<Settings>().Get(isIPhone ? IOS_APP_KEY : ANDROID_APP_KEY);
    service.Initialize(key, {AdFormat::RewardedVideo});
    WireRewardedVideo(service);
    RewardedVideoAdsInitialized = true;
    if (!Progress::PurchasedNoAds())
        InitializeRemovableAds();
}

// Needs the key that InitializeAfterLogin stores, so it belongs after that step. Each run adds the
// handlers again, so a second run would make every report arrive twice.
void Ads::InitializeRemovableAds() {
    AdService& service = Engine::Get<AdService>();
    service.Initialize(key, {AdFormat::Interstitial, AdFormat::Banner});
    WireBanner(service);
    WireInterstitial(service);
}

// Passes the service's reports on as this component's events. `closed` and `rewarded` are separate
// reports: the first says only that the video has gone, the second that the reward was earned.
void Ads::WireRewardedVideo(AdService& service) {
    AdService::RewardedVideoEvents& video = service.rewardedVideo;
    video.opened.Add(this, [this] { RewardedVideoAdOpen.Invoke(); });
    video.closed.Add(this, [this] { RewardedVideoAdClosed.Invoke(); });
    video.availabilityChanged.Add(this, [this](bool isAvailable) { RewardedVideoAdAvailable.Invoke(isAvailable); });
    video.started.Add(this, [] { LogInfo("Rewarded video started"); });
    video.ended.Add(this, [] { LogInfo("Rewarded video ended"); });
    video.clicked.Add(this, [] { LogInfo("Rewarded video clicked"); });
    video.rewarded.Add(this, &Ads::OnRewarded);
    video.showFailed.Add(this, &Ads::OnRewardedVideoShowFailed);
}

void Ads::WireBanner(AdService& service) {
    AdService::BannerEvents& banner = service.banner;
    // Loading does not show the banner by itself; this handler displays it once it has arrived. It
    // is added before LoadBanner below, so that even an immediate report finds it.
    banner.loaded.Add(this, [] { Engine::Get<AdService>().DisplayBanner(); });
    banner.loadFailed.Add(
        this, [](const AdError& error) { LogInfo("Banner failed to load: {} {}", error.code, error.description); });
    banner.clicked.Add(this, [] { LogInfo("Banner clicked"); });
    banner.screenPresented.Add(this, [] { LogInfo("Banner presented a screen"); });
    banner.screenDismissed.Add(this, [] { LogInfo("Banner screen dismissed"); });
    banner.leftApplication.Add(this, [] { LogInfo("Banner left the application"); });
    service.LoadBanner();
    BannerAdsInitialized = true;
}

void Ads::WireInterstitial(AdService& service) {
    AdService::InterstitialEvents& interstitial = service.interstitial;
    interstitial.ready.Add(this, [] { LogInfo("Interstitial ready"); });
    interstitial.loadFailed.Add(this, [](const AdError& error) {
        LogInfo("Interstitial failed to load: {} {}", error.code, error.description);
    });
    interstitial.showSucceeded.Add(this, &Ads::OnInterstitialShown);
    interstitial.opened.Add(this, [] { Analytics::Ads::Opened(interstitialLocation); });
    interstitial.clicked.Add(this, [] { Analytics::Ads::Clicked(interstitialLocation); });
    interstitial.showFailed.Add(this, &Ads::OnInterstitialShowFailed);
    interstitial.closed.Add(this, &Ads::OnInterstitialClosed);
    InterstitialAdsInitialized = true;
    // Requested last, when the handlers are in place to hear the result.
    service.LoadInterstitial();
}

bool Ads::ShowRewardedVideoAd() {
    AdService* service = Engine::Find<AdService>();
    // The checks run from left to right, so a missing service, no available video and a refused
    // show all end in AdNotAvailable and false.
    if (service && service->IsRewardedVideoAvailable() && service->ShowRewardedVideo())
        return true;
    AdNotAvailable.Invoke();
    return false;
}

bool Ads::ShowInterstitialAd() {
    AdService* service = Engine::Find<AdService>();
    if (service && service->IsInterstitialReady()) {
        // Taken before the call, so the time spent inside it counts towards the watch time, and
        // stored only if the show succeeds. A refused show leaves the previous opening time as it
        // was.
        const DateTime askedAt = DateTime::UtcNow();
        if (service->ShowInterstitial()) {
            timeOpened = askedAt;
            return true;
        }
    }
    AdNotAvailable.Invoke();
    return false;
}

void Ads::ShowRateBox() {
    auto* rating = Engine::Find<RatingService>();
    if (!rating)
        return;
    LogInfo("Rate box conditions met: {}", rating->AreConditionsMet());
    rating->Show({.title = Translate("RateBox/Txt_Title"),
                  .message = Translate("RateBox/Txt_Message"),
                  .rateButton = Translate("RateBox/Btn_Confirm"),
                  .postponeButton = Translate("RateBox/Btn_Postpone")});
}

// Also reached from TestRewardedAdWatched, so a developer's test has the same effects as a real
// reward, the rate box included.
void Ads::OnRewarded() {
    RewardedVideoAdWatchedSuccessfully.Invoke();
    // A player who watched a rewarded video in a match is spared the interstitial at its end.
    if (!Progress::PurchasedNoAds())
        GameLogic::showInterstitialAd = false;
    ShowRateBox();
}

void Ads::OnRewardedVideoShowFailed(const AdError& error) {
    RewardedVideoAdShowFailed.Invoke();
    LogInfo("Rewarded video failed to show: {} {}", error.code, error.description);
}

// The service's report that a show succeeded is what counts as a view; ShowInterstitialAd itself
// sends no analytics.
void Ads::OnInterstitialShown() {
    Analytics::Ads::Viewed(interstitialLocation);
}

void Ads::OnInterstitialShowFailed() {
    InterstitialShowFailed.Invoke();
    Analytics::Ads::Failed(interstitialLocation);
}

// InterstitialAdClosed is raised for every closing, whatever its length. With an ad opened at
// 12:00:00, closing at 12:00:10 gives 10 seconds and stops at the check; closing at 12:00:15 gives
// exactly 15, which is not less than the limit, so the watched events follow.
void Ads::OnInterstitialClosed() {
    timeClosed = DateTime::UtcNow();
    InterstitialAdClosed.Invoke();
    if (timeClosed - timeOpened < interstitialWatchTime) {
        LogInfo("Interstitial closed after {:.1f} s, too soon to count", (timeClosed - timeOpened).count());
        return;
    }
    InterstitialWatchedSuccessfully.Invoke();
    AdShowed.Invoke();
    Analytics::Ads::Closed(interstitialLocation);
    if (AdService* service = Engine::Find<AdService>())
        service->LoadInterstitial();
}

// The answer arrives later in OnLimitedAdsAnswer. If the request itself fails, a warning is logged
// and HasAllAds keeps its value.
void Ads::LimitedAdTesting() {
    const auto failed = [](const BackendError& error) {
        LogWarning("The ads test got no answer: {}", BackendExt::GetFormattedError(error));
    };
    Account::GetABTestingData("HasAllAds", {this, &Ads::OnLimitedAdsAnswer}, {this, failed});
}

void Ads::OnLimitedAdsAnswer(const FunctionAnswer& answer) {
    if (answer.scriptError) {
        LogWarning("The ads test failed: {}", *answer.scriptError);
        return;
    }
    // The script may answer with the JSON text "true" or the JSON value true. Text is taken as it
    // is, because Dump would put quotes around it; any other kind is dumped, so both forms compare
    // equal to true below.
    const std::string* text = answer.result.AsString();
    const std::string result = text ? *text : answer.result.Dump();
    if (result != "true" && result != "false") {
        LogError("The ads test answered \"{}\", which is neither true nor false", result);
        return;
    }
    const bool hasAllAds = result == "true";
    // The event carries the new value itself, since HasAllAds is stored only on the next line.
    LimitedAdsABTestResult->Invoke(hasAllAds);
    HasAllAds = hasAllAds;
    if (hasAllAds && !Progress::PurchasedNoAds() && !InterstitialAdsInitialized)
        InitializeRemovableAds();
}
