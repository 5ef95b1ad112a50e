/*
 * Installs the local ad and attribution services where the engine has none. The "ads" setting is
 * read once, at installation, so it must be set before.
 */
#include "content/scenes/AdServices.h"

#include "content/screens/AdCard.h"
#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalAttribution.h"

void InstallAdServices() {
    if (!Engine::Find<AdService>()) {
        auto& ads = Engine::Install<AdService, LocalAds>(LocalAds::ParseFill(Engine::Get<Settings>().Get("ads")));
        ads.cardOpened.Add(&ads, [&ads] { ShowAdCard(ads); });
        ads.bannerChanged.Add(&ads, [&ads](bool isDisplayed) { ShowAdBanner(ads, isDisplayed); });
    }
    // Checked apart from the ads, so that either can be replaced alone.
    if (!Engine::Find<AttributionService>())
        Engine::Install<AttributionService, LocalAttribution>();
}
