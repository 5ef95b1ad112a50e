#include "content/scenes/OutsideServices.h"

#include "content/backend/GameBackend.h"
#include "content/backend/ProductCatalogue.h"
#include "content/screens/HelpPage.h"
#include "content/screens/RatingPrompt.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"
#include "platform/services/GamepadHaptics.h"
#include "platform/services/LocalPush.h"
#include "platform/services/LocalRating.h"
#include "platform/services/LocalStore.h"
#include "platform/services/LocalSupport.h"

namespace {

// The local form of a service, unless one is there already. Null then, since the one there may be of another kind.
template <class Service, class Local, class... Args>
Local* InstallLocal(Args&&... args) {
    if (Engine::Find<Service>())
        return nullptr;
    return &Engine::Install<Service, Local>(std::forward<Args>(args)...);
}

} // namespace

void InstallOutsideServices() {
    InstallLocal<BackendClient, BackendClient>(GameBackendTitle(LoadProductCatalogue()));
    InstallLocal<StoreService, LocalStore>(Engine::Get<Device>().Folder() / "store-receipts.json");
    InstallLocal<PushService, LocalPush>();
    if (auto* support = InstallLocal<SupportService, LocalSupport>())
        support->faqRequested.Add(support, &ShowHelpPage);
    if (auto* rating = InstallLocal<RatingService, LocalRating>())
        rating->promptRequested.Add(rating, [rating](const RatingTexts& texts) { ShowRatingPrompt(*rating, texts); });
    InstallLocal<HapticsService, GamepadHaptics>();

    // Ads and attribution are installed here.
}
