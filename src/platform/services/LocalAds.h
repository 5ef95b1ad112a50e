#pragma once

#include "platform/services/AdService.h"

#include <optional>
#include <string_view>

// The desktop's ads: a full-screen card of the game's own that the player can close at any time. While it is up the
// game's input is blocked, game time stands still and every component hears that the game paused. The game draws the
// card when `cardOpened` is raised, and the banner while `IsBannerDisplayed`.
class LocalAds : public AdService {
public:
    // Which formats get an ad, as the setting "ads" says: "rewarded", "all" or "none".
    enum class Fill { Rewarded, All, None };
    static Fill ParseFill(std::string_view setting);

    explicit LocalAds(Fill fill);

    // What the next request to show an ad meets, for tests and playtests. It goes back to Shows once used.
    enum class NextShowing { Shows, Fails, Unavailable };
    NextShowing next = NextShowing::Shows;

    // Real seconds, since game time stands still under the card.
    static constexpr double rewardedVideoLength = 15;
    static constexpr double interstitialLength = 8;

    static constexpr int noFillCode = 204;
    static constexpr int showFailureCode = 520;

    struct Showing {
        AdFormat format = AdFormat::RewardedVideo;
        double endsAt = 0; // Real time.
        bool hasEnded = false;
    };
    const std::optional<Showing>& OnScreen() const { return onScreen; }
    double SecondsLeft() const;

    Event<> cardOpened;
    Event<bool> bannerChanged;

    // The card's close button. The ad counts as closed at once; its `closed` follows on a later step.
    void Close();
    // The player pressed the ad itself, or the banner.
    void ClickAd();
    void ClickBanner();
    bool IsBannerDisplayed() const { return isBannerDisplayed; }

    void EnableClientSideCallbacks() override { hasClientSideCallbacks = true; }
    void ValidateIntegration() override;
    // The id is the player's: it is kept, and never logged.
    void SetUserId(std::string id) override { userId = std::move(id); }
    void SetApplicationPaused(bool isPaused) override { isApplicationPaused = isPaused; }
    void Initialize(const std::string& appKey, const std::vector<AdFormat>& formats) override;

    bool IsRewardedVideoAvailable() const override { return isRewardedVideoAvailable && !isBusy; }
    bool ShowRewardedVideo() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return isInterstitialLoaded && !isBusy; }
    bool ShowInterstitial() override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    bool Fills(AdFormat format) const;
    bool IsInitialized(AdFormat format) const;
    // Whether a showing that found an ad goes ahead, after `next` has had its say. It opens or fails on a later step.
    bool Accept(AdFormat format);
    void Open(AdFormat format);
    void FailToShow(AdFormat format);
    void WatchTheClock();

    Fill fill;
    std::vector<AdFormat> initialized;
    std::string userId;
    std::optional<Showing> onScreen;
    bool isBusy = false; // From a showing that was accepted until it has closed or failed.
    bool hasClientSideCallbacks = false;
    bool isApplicationPaused = false;
    bool isRewardedVideoAvailable = false;
    bool isInterstitialLoaded = false;
    bool isInterstitialLoading = false;
    bool isBannerLoaded = false;
    bool isBannerDisplayed = false;
};
