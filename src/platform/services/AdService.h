#pragma once

#include "platform/events/Event.h"

enum class AdFormat { RewardedVideo, Interstitial, Banner };

struct AdError {
    int code = 0;
    std::string description;
};

// Where ads come from. A system of the engine. A showing that was accepted ends in exactly one of `closed` and
// `showFailed`, on a later step.
class AdService : public Tracked {
public:
    struct RewardedVideoEvents {
        Event<bool> availabilityChanged;
        Event<> opened, started, clicked, ended, rewarded, closed;
        Event<const AdError&> showFailed;
    };
    struct InterstitialEvents {
        Event<> ready, opened, showSucceeded, clicked, closed;
        Event<const AdError&> loadFailed, showFailed;
    };
    struct BannerEvents {
        Event<> loaded, clicked, screenPresented, screenDismissed, leftApplication;
        Event<const AdError&> loadFailed;
    };

    RewardedVideoEvents rewardedVideo;
    InterstitialEvents interstitial;
    BannerEvents banner;

    // Rewards are then reported to the game itself, through `rewarded`.
    virtual void EnableClientSideCallbacks() = 0;
    // Warns about whatever would keep ads from showing.
    virtual void ValidateIntegration() = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetApplicationPaused(bool isPaused) = 0;
    // May be called again, for more formats.
    virtual void Initialize(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // False when there was none to show. No event follows then.
    virtual bool ShowRewardedVideo() = 0;

    // A loaded interstitial is good for one showing.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowInterstitial() = 0;

    // The banner has the standard size and sits at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};
