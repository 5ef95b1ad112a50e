/*
 * Installs customer support at start with the key, domain and app id from the settings, and does
 * nothing where the support service is absent.
 */
#include "meta/services/SupportInstall.h"

#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/services/SupportService.h"

void SupportInstall::OnStart() {
    auto* support = Engine::Find<SupportService>();
    if (!support)
        return;
    const Settings& settings = Engine::Get<Settings>();
    support->Install({settings.Get("supportApiKey"), settings.Get("supportDomain"), settings.Get("supportAppId")}, {});
}
