/*
 * Runs a store restore from a button press and reports the outcome in the scene's dialog. OnEnable
 * attaches the press handler unless a restore has already succeeded, and OnDisable detaches it.
 * The success flag is static, so one successful restore turns off each such button the next time
 * it is enabled.
 */
#include "ui/store/RestorePurchasesButton.h"

#include "core/io/Log.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "meta/store/Purchasing.h"
#include "platform/widgets/Button.h"
#include "ui/common/DialogPanel.h"

namespace {

std::string DialogTerm(std::string_view id) {
    return Services::GetTranslationByID(Services::LocalizationTab::Dialog, id);
}

// Looked up on each call rather than kept, so a message goes to the panel of the current scene
// references. Null when there are none, and Say then shows nothing.
DialogPanel* Dialog() {
    return GameLogic::sceneRefs ? GameLogic::sceneRefs->DialogPanel() : nullptr;
}

void Say(std::string_view term) {
    if (DialogPanel* dialog = Dialog())
        dialog->ShowMessage(DialogTerm(term));
}

} // namespace

void RestorePurchasesButton::OnWake() {
    restoreButton = Object().Find<Button>();
}

void RestorePurchasesButton::OnEnable() {
    if (!restoreButton)
        return;
    restoreButton->interactable = true;
    if (*hasBeenRestored) {
        restoreButton->interactable = false;
        return;
    }
    Log::Message("Did not have the key");
    restoreButton->interactable = true;
    // Remove before Add leaves one handler even when the button is enabled again, so a press
    // starts one restore.
    restoreButton->clicked.Remove(this, &RestorePurchasesButton::RestorePurchases);
    restoreButton->clicked.Add(this, &RestorePurchasesButton::RestorePurchases);
}

void RestorePurchasesButton::OnDisable() {
    if (restoreButton)
        restoreButton->clicked.Clear();
}

void RestorePurchasesButton::RestorePurchases() {
    if (DialogPanel* dialog = Dialog())
        dialog->ShowLoadingImage();
    Log::Message("Connected to the internet");
    Purchasing* purchasing = Service::GetPurchasing();
    if (!purchasing || !purchasing->IsInitialized()) {
        Say("Txt_PurchasingUnavailable");
        return;
    }
    Log::Message("Purchasing Initialized");
    // Turned off before the request starts, so a second press cannot start another while the
    // answer is pending. Success keeps it off; after an error, the next OnEnable turns it on
    // again.
    restoreButton->interactable = false;
    const Handle<Button> button = restoreButton;
    // The store's routine runs on this button, so an answer never reaches a button that has gone.
    Start(purchasing->RestorePurchases(
        [button] {
            Say("Txt_RestorePurchaseSuccess");
            Log::Message("Restored Purchases Successfuly");
            if (button)
                button->interactable = false;
            hasBeenRestored = true;
        },
        [] {
            Say("Txt_RestorePurchaseError");
            Log::Message("Could not restore Purchases");
        }));
}
