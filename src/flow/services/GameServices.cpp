/*
 * Declares which components make up each of the game's long-lived services and hands that list to
 * a ServicesInitializer. Each entry pairs an object name with a function that adds and sets up the
 * components, so making the list loads nothing: data files are read when an entry's function runs.
 * The initialiser instantiates the entries in list order and then fills the Service locator from
 * the copies. Matchmaking has a function of its own because it is also needed outside this list.
 */
#include "flow/services/GameServices.h"

#include "flow/config/GameConfig.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/matchmaking/SessionPoller.h"
#include "flow/services/Service.h"
#include "flow/services/ServicesInitializer.h"
#include "match/guest/ClientCallbacks.h"
#include "match/host/ServerCallbacks.h"
#include "meta/account/Account.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/Analytics.h"
#include "meta/services/Messaging.h"
#include "meta/services/PushNotifications.h"
#include "meta/services/RewardedAdManager.h"
#include "meta/services/SupportInstall.h"
#include "meta/store/Purchasing.h"
#include "platform/data/DataFile.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AttributionService.h"
#include "ui/audio/AudioManager.h"

namespace {

std::vector<Template> StandaloneServices() {
    return {
        {"Ads", [](SceneObject& root) { root.Add<Ads>(); }},
        {"Attribution",
         [](SceneObject& root) {
             // Two components on one object serve two slots of the locator, since each slot looks
             // for its own type on every copy.
             root.Add<Attribution>();
             root.Add<AttributionPurchase>();
         }},
        {"Analytics", [](SceneObject& root) { root.Add<Analytics>(); }},
        {"SupportInstall", [](SceneObject& root) { root.Add<SupportInstall>(); }},
        {"Account", [](SceneObject& root) { root.Add<Account>(); }},
        {"Messaging",
         [](SceneObject& root) {
             root.Add<Messaging>();
             // PushNotifications has no slot in Service, so it cannot be reached through the
             // locator as Messaging can.
             root.Add<PushNotifications>();
         }},
        {"Purchasing", [](SceneObject& root) { root.Add<Purchasing>(); }},
        {"Progress",
         [](SceneObject& root) {
             root.AddWith<Progress>(
                 [](Progress& progress) { progress.colSwapConfig = LoadDataFile<ColorSwapConfig>("colorswaps.json"); });
         }},
        {"AchievementTracker",
         [](SceneObject& root) {
             root.AddWith<AchievementTracker>([](AchievementTracker& tracker) {
                 // Through the store, so that the backend's inventory and analytics hear of the skin too.
                 tracker.grantItem = [](const std::string& productId, const Action& success, const Action& failure,
                                        const std::string& achievementName) {
                     // Looked up at the time of the grant, not when the tracker is set up: the
                     // locator's slots are filled only after the whole list has been built.
                     if (Purchasing* purchasing = Service::GetPurchasing()) {
                         purchasing->GrantItem(productId, true, success, failure, achievementName);
                     } else {
                         // With no store the item goes straight into the progress data and success
                         // is reported at once; failure is not called on this path.
                         Progress::AddInventoryItem(productId);
                         success();
                     }
                 };
             });
         }},
        {"DailyChallengeTracker", [](SceneObject& root) { root.Add<DailyChallengeTracker>(); }},
        {"RewardedAdManager",
         [](SceneObject& root) {
             root.AddWith<RewardedAdManager>([](RewardedAdManager& manager) {
                 // The manager's own fields come from one file and the shared game config from
                 // another. The config is held as const, so whoever shares it can read it but not
                 // change it.
                 ReadJsonFile(ContentFolder() / "rewarded_ads.json",
                              [&](const JsonPlace& place) { ReadJson(place, manager); });
                 manager.gameConfig = std::make_shared<const GameConfig>(LoadDataFile<GameConfig>("game_config.json"));
             });
         }},
        MatchmakingService(),
        {"AudioManager", [](SceneObject& root) { root.Add<AudioManager>(); }},
    };
}

} // namespace

// Each session that it starts as a guest gets the guest's match callbacks by itself. The host's match driver and the
// room lister are declared for scenes of their own, which nothing loads: the launcher adds the driver itself.
Template MatchmakingService() {
    return {"Matchmaking", [](SceneObject& root) {
                root.AddWith<Matchmaking>([](Matchmaking& matchmaking) {
                    // The role and the optional scene name decide where a listener belongs. The
                    // "SessionPoller" text repeats SessionPoller::sceneName, so the two have to be
                    // changed together.
                    matchmaking.sessionListeners = {
                        GlobalListenerClass::Of<ClientCallbacks>(ListenerRole::ClientOnly),
                        GlobalListenerClass::Of<ServerCallbacks>(ListenerRole::HostOnly, "MatchLevel"),
                        GlobalListenerClass::Of<SessionPoller>(ListenerRole::Any, "SessionPoller"),
                    };
                });
            }};
}

// Each initialiser gets a fresh list of its own. That matters because a build overwrites the
// entries of its list with the copies it made.
void AddServicesInitializer(Scene& scene) {
    scene.Add("ServicesInitializer").AddWith<ServicesInitializer>([](ServicesInitializer& initializer) {
        initializer.standaloneServices = StandaloneServices();
    });
}
