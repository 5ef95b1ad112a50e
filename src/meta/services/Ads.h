#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"
#include "platform/services/AdService.h"

struct FunctionAnswer;

// Starts the ad formats after the login, shows ads, and turns what the ad service reports into the game's events.
// Whether an ad is ready is asked of the AdService itself.
class Ads : public Component {
public:
    Event<> RewardedVideoAdOpen;
    Event<> RewardedVideoAdClosed; // Watched to its end or not. Offers pay on this one.
    Event<> RewardedVideoAdShowFailed;
    Event<bool> RewardedVideoAdAvailable;
    Event<> RewardedVideoAdWatchedSuccessfully;
    Event<> InterstitialAdClosed;
    Event<> InterstitialWatchedSuccessfully; // After InterstitialAdClosed, when it stayed long enough.
    Event<> AdShowed;
    Event<> InterstitialShowFailed;
    Event<> AdNotAvailable;

    static inline Resettable<Event<bool>> LimitedAdsABTestResult;
    static inline Resettable<bool> HasAllAds{true};

    bool BannerAdsInitialized = false;
    bool InterstitialAdsInitialized = false;
    bool RewardedVideoAdsInitialized = false;

    void OnWake() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;
    void OnEnd() override;

    // With no ad to show, both raise AdNotAvailable and return false.
    bool ShowRewardedVideoAd();
    bool ShowInterstitialAd();

    void ShowRateBox();
    // Asks the backend whether this player is to see interstitials and the banner.
    void LimitedAdTesting();

    // For developers: each acts as if the ad service had reported it.
    void TestInterstitialWatched() { OnInterstitialShown(); }
    void TestRewardedAdWatched() { OnRewarded(); }
    void TestInterstitialAdFailed() { OnInterstitialShowFailed(); }
    void TestRewardedAdFailed() { OnRewardedVideoShowFailed({}); }

private:
    // The settings that hold the app keys.
    static constexpr std::string_view IOS_APP_KEY = "adsIosAppKey";
    static constexpr std::string_view ANDROID_APP_KEY = "adsAndroidAppKey";

    Routine InitializeAfterLogin();
    void InitializeRemovableAds();
    void WireRewardedVideo(AdService& service);
    void WireBanner(AdService& service);
    void WireInterstitial(AdService& service);

    void OnRewarded();
    void OnRewardedVideoShowFailed(const AdError& error);
    void OnInterstitialShown();
    void OnInterstitialShowFailed();
    void OnInterstitialClosed();
    void OnLimitedAdsAnswer(const FunctionAnswer& answer);

    std::string key;
    DateTime timeOpened; // Of the last interstitial, in UTC.
    DateTime timeClosed;
};
