/*
 * Presents one set of widgets as a message, a choice or a loading image, and uses it to answer
 * Back, failed ads and failed purchases. Messages, choices and loading all pass through
 * ShowDialogBlocker, which raises showingDialog and locks the continue button until a message
 * unlocks it. Button listeners are added as a dialog is shown and cleared together in
 * HideDialogPanel. Lobby::inMainScreen is shared with the windows and decides whether Back offers
 * to quit.
 */
#include "ui/common/DialogPanel.h"

#include "flow/lobby/Lobby.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "meta/services/Ads.h"
#include "meta/store/Purchasing.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/BackPress.h"
#include "ui/common/Window.h"

namespace {

// The panel's widgets are optional: an unset handle is skipped, so a scene may leave some of them
// out.
void SetShown(const auto& handle, bool shown) {
    if (handle)
        handle->Object().SetActive(shown);
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetInteractable(const Handle<Button>& button, bool interactable) {
    if (button)
        button->interactable = interactable;
}

void SetLabel(const Handle<Button>& button, const std::string& label) {
    if (!button)
        return;
    // The label is the first text found under the button; a button without one is left as it is.
    if (auto* text = button->Object().FindInChildren<TextWidget>())
        text->text = label;
}

std::string DialogText(std::string_view id) {
    return Services::GetTranslationByID(Services::LocalizationTab::Dialog, id);
}

} // namespace

// Either service may be missing. The handles stored here are what the later unsubscribing goes by,
// so they are set only when there was something to subscribe to.
void DialogPanel::OnStart() {
    if (Ads* service = Service::GetAds()) {
        ads = *service;
        service->AdNotAvailable.Add(this, &DialogPanel::ShowAdNotAvailableMessage);
        service->RewardedVideoAdShowFailed.Add(this, &DialogPanel::ShowAdErrorMessage);
    }
    if (Purchasing* store = Service::GetPurchasing()) {
        purchasing = *store;
        store->PurchaseFailed.Add(this, &DialogPanel::OnPurchaseFailed);
    }
    Lobby::EscapeButtonPressed->Add(this, &DialogPanel::OnEscapeButtonPressed);
}

void DialogPanel::OnDisable() {
    // Not taken again when the panel is enabled again.
    DropAdSubscriptions();
}

void DialogPanel::OnEnd() {
    DropAdSubscriptions();
    if (purchasing)
        purchasing->PurchaseFailed.Remove(this, &DialogPanel::OnPurchaseFailed);
    Lobby::EscapeButtonPressed->Remove(this, &DialogPanel::OnEscapeButtonPressed);
}

// Called from both OnDisable and OnEnd; without an ad service at start there is nothing to drop.
void DialogPanel::DropAdSubscriptions() {
    if (!ads)
        return;
    ads->AdNotAvailable.Remove(this, &DialogPanel::ShowAdNotAvailableMessage);
    ads->RewardedVideoAdShowFailed.Remove(this, &DialogPanel::ShowAdErrorMessage);
}

void DialogPanel::ShowMessage(const std::string& message) {
    // Added beside the listeners already on the button, so after ShowChoicePrompt a press on
    // continue runs the cancel action as well as this hide.
    if (continueButton)
        continueButton->clicked.Add(this, [this] { HideDialogPanel(); });
    // Must come before the continue button is made interactable below, because it locks that
    // button.
    ShowDialogBlocker();
    SetShown(loadingImg, false);
    SetShown(messagePanel, true);
    SetShown(messagePanelText, true);
    SetInteractable(continueButton, true);
    if (messagePanelText)
        messagePanelText->text = message;
}

void DialogPanel::ShowDialogBlocker() {
    showingDialog = true;
    SetShown(blocker, true);
    SetShown(continueButton, true);
    // Locked by default, so that a loading image cannot be dismissed with it; ShowMessage unlocks
    // it afterwards.
    SetInteractable(continueButton, false);
}

void DialogPanel::ShowLoadingImage() {
    // Sets showingDialog too, so Back still hides the panel while it is loading.
    ShowDialogBlocker();
    SetShown(loadingImg, true);
    SetShown(messagePanel, false);
    SetShown(messagePanelText, false);
}

// The actions are bound first and ShowMessage then brings up the blocker, the text and the
// continue button. Confirm and cancel get no hide of their own here: an action that should close
// the panel has to call HideDialogPanel itself.
void DialogPanel::ShowChoicePrompt(const Action& confirmAction, const Action& cancelAction, const std::string& yesLabel,
                                   const std::string& noLabel, const std::string& message) {
    SetShown(confirmButton, true);
    SetShown(cancelButton, true);
    if (confirmButton)
        confirmButton->clicked.Add(confirmAction);
    if (cancelButton)
        cancelButton->clicked.Add(cancelAction);
    if (continueButton)
        continueButton->clicked.Add(cancelAction);
    SetLabel(confirmButton, yesLabel);
    SetLabel(cancelButton, noLabel);
    ShowMessage(message);
}

void DialogPanel::DisplayChoicePrompt(const std::string& yesLabel, const std::string& noLabel,
                                      const std::string& message) {
    // One action serves both answers, and continue receives it too as the cancel action.
    const Action hide(this, [this] { HideDialogPanel(); });
    ShowChoicePrompt(hide, hide, yesLabel, noLabel, message);
}

void DialogPanel::HideDialogPanel() {
    SetShown(blocker, false);
    SetShown(loadingImg, false);
    SetShown(messagePanel, false);
    SetShown(messagePanelText, false);
    for (const Handle<Button>& button : {continueButton, confirmButton, cancelButton}) {
        if (!button)
            continue;
        // Dropped with the dialog, or the next prompt's buttons would also run the actions of this
        // one.
        button->clicked.Clear();
        button->Object().SetActive(false);
    }
    showingDialog = false;
}

void DialogPanel::ShowAdNotAvailableMessage() {
    ShowMessage(std::string(adNotAvailableText));
}

void DialogPanel::ShowAdErrorMessage() {
    ShowMessage(std::string(adErrorText));
}

// The terms are ids in the Dialog tab, which DialogText looks up.
std::optional<std::string_view> DialogPanel::PurchaseFailureTerm(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "Txt_PurchasingUnavailable";
    case PurchaseFailureReason::UserCancelled:
        return "Txt_CanceledPurchase";
    case PurchaseFailureReason::PaymentDeclined:
        return "Txt_PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "Txt_DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Txt_UnknownError";
    // A reason not listed above has no term, and OnPurchaseFailed then shows nothing.
    default:
        return std::nullopt;
    }
}

void DialogPanel::OnPurchaseFailed(const std::string&, PurchaseFailureReason reason) {
    if (const auto term = PurchaseFailureTerm(reason))
        ShowMessage(DialogText(*term));
}

void DialogPanel::OnEscapeButtonPressed() {
    if (BackPress::IsAnswered())
        return;
    // A dialog that is showing is above every window, so the press is its own, even on the main screen.
    if (showingDialog) {
        // Marked so that the windows listening to the same press do not close as well.
        BackPress::MarkAnswered();
        HideDialogPanel();
        // Hiding alone does not restore the flag that ShowQuitPrompt lowered, so a quit prompt
        // dismissed with Back needs this to make the next press offer quitting again.
        MarkMainScreenIfNothingOpen();
    } else if (Lobby::inMainScreen) {
        BackPress::MarkAnswered();
        ShowQuitPrompt();
    }
}

void DialogPanel::ShowQuitPrompt() {
    // Stays lowered while the prompt is up; each way of declining raises it again through
    // MarkMainScreenIfNothingOpen.
    Lobby::inMainScreen = false;
    ShowChoicePrompt({this, [] { Engine::Quit(); }},
                     {this,
                      [this] {
                          // Runs for cancel and for continue, since ShowChoicePrompt binds the
                          // cancel action to both.
                          HideDialogPanel();
                          MarkMainScreenIfNothingOpen();
                      }},
                     DialogText("Btn_Yes"), DialogText("Btn_No"), DialogText("Txt_WantToQuit"));
}

void DialogPanel::MarkMainScreenIfNothingOpen() {
    // With one window still open the level is 1 and the flag becomes false; at 0 it becomes true.
    Lobby::inMainScreen = Window::windowLevel == 0;
}
