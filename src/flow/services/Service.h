/*
 * Gives static access to one handle per long-lived service, so that game code can find a service
 * without being passed it. ServicesInitializer clears and fills the slots through the setters once
 * it has built the services, and readers go through the getters, which turn a handle into a plain
 * pointer. SwapService picks the slot from the handle's type instead of from a setter's name. The
 * slots are static inline members, so the whole program shares one set and no source file has to
 * define them.
 */
#pragma once

#include "platform/base/Handle.h"

#include <concepts>

// Declarations are enough here because this header only stores handles and passes pointers. Code
// that calls a service through its pointer has to include that service's own header.
class Ads;
class Account;
class Attribution;
class Analytics;
class AchievementTracker;
class DailyChallengeTracker;
class AttributionPurchase;
class SupportInstall;
class Messaging;
class Purchasing;
class Progress;
class RewardedAdManager;
class Matchmaking;
class AudioManager;

// Where the rest of the game reaches the long-lived services that ServicesInitializer builds under "Services". Each is
// null until they are built, when none of them carries that service, and once the game that built them has ended.
class Service {
public:
    // Ask again at each use and check for null rather than keeping the pointer. A kept pointer
    // would miss a replaced service, and unlike the handle it would not turn null when the game
    // ends.
    static Ads* GetAds() { return ads.Get(); }
    static Account* GetAccount() { return account.Get(); }
    static Attribution* GetAttribution() { return attribution.Get(); }
    static Analytics* GetAnalytics() { return analytics.Get(); }
    static AchievementTracker* GetAchievementTracker() { return achievementTracker.Get(); }
    static DailyChallengeTracker* GetDailyChallengeTracker() { return dailyChallengeTracker.Get(); }
    static AttributionPurchase* GetAttributionPurchase() { return attributionPurchase.Get(); }
    static SupportInstall* GetSupportInstall() { return supportInstall.Get(); }
    static Messaging* GetMessaging() { return messaging.Get(); }
    static Purchasing* GetPurchasing() { return purchasing.Get(); }
    static Progress* GetProgress() { return progress.Get(); }
    static RewardedAdManager* GetRewardedAdManager() { return rewardedAdManager.Get(); }
    static Matchmaking* GetMatchmaking() { return matchmaking.Get(); }
    static AudioManager* GetAudioManager() { return audioManager.Get(); }

    // An empty handle clears the slot. The setters share the shape void(Handle<T>) because
    // ServicesInitializer takes their addresses to build its table, so a setter with another
    // signature would not fit there.
    static void SetAds(Handle<Ads> service) { ads = service; }
    static void SetAccount(Handle<Account> service) { account = service; }
    static void SetAttribution(Handle<Attribution> service) { attribution = service; }
    static void SetAnalytics(Handle<Analytics> service) { analytics = service; }
    static void SetAchievementTracker(Handle<AchievementTracker> service) { achievementTracker = service; }
    static void SetDailyChallengeTracker(Handle<DailyChallengeTracker> service) { dailyChallengeTracker = service; }
    static void SetAttributionPurchase(Handle<AttributionPurchase> service) { attributionPurchase = service; }
    static void SetSupportInstall(Handle<SupportInstall> service) { supportInstall = service; }
    static void SetMessaging(Handle<Messaging> service) { messaging = service; }
    static void SetPurchasing(Handle<Purchasing> service) { purchasing = service; }
    static void SetProgress(Handle<Progress> service) { progress = service; }
    static void SetRewardedAdManager(Handle<RewardedAdManager> service) { rewardedAdManager = service; }
    // The lobby sets this again whenever the game mode changes.
    static void SetMatchmaking(Handle<Matchmaking> service) { matchmaking = service; }
    static void SetAudioManager(Handle<AudioManager> service) { audioManager = service; }

    // Sets every property declared as exactly T.
    template <class T>
    static void SwapService(Handle<T> service) {
        // Each line compiles to an assignment or to nothing. For a Handle<Ads> only the first
        // assigns. A type without a slot, or a handle typed as a class derived from a service,
        // compiles too and changes nothing. A new slot needs its line here as well as its getter,
        // its setter and its entry in the initialiser's table.
        SwapInto(ads, service);
        SwapInto(account, service);
        SwapInto(attribution, service);
        SwapInto(analytics, service);
        SwapInto(achievementTracker, service);
        SwapInto(dailyChallengeTracker, service);
        SwapInto(attributionPurchase, service);
        SwapInto(supportInstall, service);
        SwapInto(messaging, service);
        SwapInto(purchasing, service);
        SwapInto(progress, service);
        SwapInto(rewardedAdManager, service);
        SwapInto(matchmaking, service);
        SwapInto(audioManager, service);
    }

private:
    template <class Property, class T>
    static void SwapInto(Handle<Property>& property, Handle<T> service) {
        // The test has to be made at compile time: with an ordinary if, the assignment would have
        // to compile for every pair of types, including handles to unrelated services.
        if constexpr (std::same_as<Property, T>)
            property = service;
    }

    // Handles read as null once their game has ended, so a new game starts with an empty locator.
    static inline Handle<Ads> ads;
    static inline Handle<Account> account;
    static inline Handle<Attribution> attribution;
    static inline Handle<Analytics> analytics;
    static inline Handle<AchievementTracker> achievementTracker;
    static inline Handle<DailyChallengeTracker> dailyChallengeTracker;
    static inline Handle<AttributionPurchase> attributionPurchase;
    static inline Handle<SupportInstall> supportInstall;
    static inline Handle<Messaging> messaging;
    static inline Handle<Purchasing> purchasing;
    static inline Handle<Progress> progress;
    static inline Handle<RewardedAdManager> rewardedAdManager;
    static inline Handle<Matchmaking> matchmaking;
    static inline Handle<AudioManager> audioManager;
};
