/*
 * Builds the persistent services once and connects them to the Service locator. The first
 * initialiser to wake creates the "Services" object, copies each template under it and keeps the
 * copies in built. InjectServices then goes through a table of slots and searches those copies for
 * each service type. The build has to finish before the search, and didInit is what keeps later
 * initialisers from building again.
 */
#include "flow/services/ServicesInitializer.h"

#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "meta/account/Account.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/Analytics.h"
#include "meta/services/Messaging.h"
#include "meta/services/RewardedAdManager.h"
#include "meta/services/SupportInstall.h"
#include "meta/store/Purchasing.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AttributionService.h"
#include "ui/audio/AudioManager.h"

#include <algorithm>
#include <functional>

namespace {

// A component of exactly T on the object, or else on its active children.
template <class T>
T* FindExactly(SceneObject& object) {
    T* found = nullptr;
    object.VisitTree(Inactive::Skip, [&](SceneObject& visited) {
        // The object itself is searched even when inactive; only the objects below it must be
        // active. The visitor cannot end the walk, so once there is a match it just returns.
        if (found || (&visited != &object && !visited.IsActive()))
            return;
        for (T* candidate : visited.FindAll<T>())
            if (!found && typeid(*candidate) == typeid(T))
                found = candidate;
    });
    return found;
}

// Hides the service's type behind two functions, so that one loop can handle services of different
// types.
struct Slot {
    std::string_view name;
    std::function<void()> clear;
    std::function<bool(SceneObject&)> fill;
};

template <class T>
Slot SlotOf(std::string_view name, void (*set)(Handle<T>)) {
    // The setter's pointer is captured by value, so the slot stays usable after this function
    // returns.
    return {name, [set] { set({}); },
            [set](SceneObject& copy) {
                if (T* found = FindExactly<T>(copy)) {
                    set(*found);
                    return true;
                }
                return false;
            }};
}

// In the locator's declaration order, which is the order in which they are filled.
std::vector<Slot> Slots() {
    // A service that has a setter but no entry here is never filled by InjectServices.
    return {
        SlotOf<Ads>("Ads", &Service::SetAds),
        SlotOf<Account>("Account", &Service::SetAccount),
        SlotOf<Attribution>("Attribution", &Service::SetAttribution),
        SlotOf<Analytics>("Analytics", &Service::SetAnalytics),
        SlotOf<AchievementTracker>("AchievementTracker", &Service::SetAchievementTracker),
        SlotOf<DailyChallengeTracker>("DailyChallengeTracker", &Service::SetDailyChallengeTracker),
        SlotOf<AttributionPurchase>("AttributionPurchase", &Service::SetAttributionPurchase),
        SlotOf<SupportInstall>("SupportInstall", &Service::SetSupportInstall),
        SlotOf<Messaging>("Messaging", &Service::SetMessaging),
        SlotOf<Purchasing>("Purchasing", &Service::SetPurchasing),
        SlotOf<Progress>("Progress", &Service::SetProgress),
        SlotOf<RewardedAdManager>("RewardedAdManager", &Service::SetRewardedAdManager),
        SlotOf<Matchmaking>("Matchmaking", &Service::SetMatchmaking),
        SlotOf<AudioManager>("AudioManager", &Service::SetAudioManager),
    };
}

} // namespace

void ServicesInitializer::OnWake() {
    if (!didInit) {
        LogInfo("Services weren'r initialized.... Initializing");
        // Set before the build, so an initialiser that wakes while the build is running does not
        // start a second one.
        didInit = true;
        SceneObject& services = SceneObject::Create("Services");
        services.MakePersistent();
        // AddService instantiates under this handle, so it must be set before BuildServices runs.
        servicesGO = services;
        BuildServices();
    }
    ::Destroy(Handle<SceneObject>(Object()));
}

// This member hides the free function of the same name, hence the leading :: in the call below.
void ServicesInitializer::Destroy() {
    didInit = false;
    ::Destroy(Handle<SceneObject>(Object()));
}

void ServicesInitializer::BuildServices() {
    for (Template& service : standaloneServices)
        if (service)
            AddService(service);
    InjectServices();
}

void ServicesInitializer::AddService(Template& service) {
    SceneObject& copy = service.Instantiate(servicesGO);
    copy.name = service.Name();
    built.push_back(copy);
    // The parameter refers to the entry in standaloneServices, so this replaces the list's
    // template. The name and the copy must be taken from the old one first.
    service = Template::Of(copy);
}

void ServicesInitializer::InjectServices() {
    for (const Slot& slot : Slots()) {
        // Cleared first, so that a service missing from this build reads as null instead of as one
        // from an earlier build. Copies that no longer exist are passed over, and one copy may
        // fill several slots, as the "Attribution" object does.
        slot.clear();
        // The first copy that carries the service fills the slot.
        const bool found =
            std::ranges::any_of(built, [&](const Handle<SceneObject>& copy) { return copy && slot.fill(*copy); });
        if (!found)
            LogWarning("Service {} was not found", slot.name);
    }
}
