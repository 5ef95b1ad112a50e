/*
 * Ties the accept button to the consent box, and on acceptance stores the consent that
 * DeviceManager reads at boot, then loads the menu.
 */
#include "flow/boot/LegalNoticeView.h"

#include "core/settings/Prefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"

namespace {

constexpr const char* consentedKey = "Consented";

} // namespace

void LegalNoticeView::DeletePref() {
    Prefs::DeleteKey(consentedKey);
}

void LegalNoticeView::OnWake() {
    for (const Handle<SceneObject>& element : graphicElements)
        if (element)
            element->SetActive(true);
    acceptButton->interactable = false;
    consentCheck->changed.Add(this, &LegalNoticeView::OnConsentChanged);
    acceptButton->clicked.Add(this, &LegalNoticeView::Accept);
}

void LegalNoticeView::OnConsentChanged(bool isTicked) {
    // Once accepted, ticking the box again in the short wait before the menu cannot bring the
    // button back.
    if (acceptButton)
        acceptButton->interactable = isTicked && !hasAccepted;
}

void LegalNoticeView::Accept() {
    // A second click finds the flag already set and does nothing.
    if (std::exchange(hasAccepted, true))
        return;
    Prefs::SetBool(consentedKey, true);
    StartAfter(0.15, {this, [] { Scenes::Load("Menu"); }});
    acceptButton->interactable = false;
}
