/*
 * Applies the stored vibration choice through the toggle's events and opens the help page where a
 * support service exists.
 */
#include "ui/lobby/SettingsPanel.h"

#include "core/behaviours/ToggleAction.h"
#include "core/settings/Prefs.h"
#include "meta/services/Vibrations.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/SupportService.h"

void SettingsPanel::Init() {
    // A missing key counts as on, so it is tested before the value is read.
    if (!Prefs::HasKey(vibrationsKey) || Prefs::GetBool(vibrationsKey)) {
        LogInfo("VIBRATIONS true");
        toggle->onEvents.Invoke();
        toggle->toggleOn = false;
        Prefs::SetBool(vibrationsKey, true);
    } else {
        toggle->offEvents.Invoke();
        toggle->toggleOn = true;
    }
}

void SettingsPanel::ToggleVibrations(bool vibrate) {
    // The live flag and the stored one change together, so the choice holds now and at the next
    // Init.
    Vibrations::canVibrate = vibrate;
    Prefs::SetBool(vibrationsKey, vibrate);
}

void SettingsPanel::OpenFaq() {
    if (auto* support = Engine::Find<SupportService>())
        support->ShowFaq({{"enableContactUs", "never"}});
}
