/*
 * Sends a press of the button to the store, with a detour for ad removal. Start-up attaches the
 * press handler and then deactivates the object. TryToBuy asks the store directly for ordinary
 * products, but opens the shared rewards window for ad removal, whose prompt makes the purchase.
 * While ad removal is not yet owned, the button also listens for new entries in Progress.
 */
#include "ui/store/PurchasingButton.h"

#include "core/io/Log.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "meta/progress/Progress.h"
#include "meta/store/Purchasing.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdService.h"
#include "platform/widgets/Button.h"
#include "ui/common/DialogPanel.h"
#include "ui/store/RewardsWindow.h"

void PurchasingButton::OnWake() {
    button = Object().Find<Button>();
}

void PurchasingButton::OnStart() {
    Initialize();
}

void PurchasingButton::OnEnd() {
    if (IsNoAds())
        Progress::AddedNewEntry->Remove(this, &PurchasingButton::CheckToDisable);
}

bool PurchasingButton::IsNoAds() const {
    return purchasableItemId == Progress::NoAdsItemId;
}

void PurchasingButton::Initialize() {
    if (Progress::PurchasedNoAds() && IsNoAds())
        Object().SetActive(false);
    else if (IsNoAds())
        Progress::AddedNewEntry->Add(this, &PurchasingButton::CheckToDisable);

    if (button) {
        // Removing first keeps a single handler if set-up runs again, so one press makes one
        // purchase request.
        button->clicked.Remove(this, &PurchasingButton::TryToBuy);
        button->clicked.Add(this, &PurchasingButton::TryToBuy);
        button->interactable = true;
    }
    if (Object().IsActive())
        Start(WaitForDialogPanel());
    Object().SetActive(false);
}

Routine PurchasingButton::WaitForDialogPanel() {
    // The scene references and their panel may appear some frames later, so both are tested anew
    // each frame, the references first because the panel is read through them.
    while (!GameLogic::sceneRefs || !GameLogic::sceneRefs->DialogPanel())
        co_await NextFrame();
    dialogWindow = *GameLogic::sceneRefs->DialogPanel();
}

void PurchasingButton::TryToBuy() {
    if (purchasableItemId.empty() || purchasableItemId == "None")
        return;
    Log::Message("Trying to purchase " + purchasableItemId);
    // Ad removal leaves before the store is checked; that check happens when the window's prompt
    // is pressed.
    if (IsNoAds()) {
        ShowRewardWindow();
        return;
    }
    Purchasing* purchasing = Service::GetPurchasing();
    if (purchasing && purchasing->IsInitialized())
        purchasing->OnPurchaseClicked(purchasableItemId);
    else if (dialogWindow)
        dialogWindow->ShowMessage(
            Services::GetTranslationByID(Services::LocalizationTab::Dialog, "Txt_PurchasingUnavailable"));
}

void PurchasingButton::ShowRewardWindow() {
    RewardsWindow* window = RewardsWindowManager::window->Get();
    if (!window)
        return;
    window->ShowWindow();
    window->TurnOnRewardButton();
    // The prompt's action holds its own copy of the id, so it does not need this button when it
    // runs.
    const std::string product = purchasableItemId;
    window->SubscribeToButtons(
        [product] {
            if (Purchasing* purchasing = Service::GetPurchasing(); purchasing && purchasing->IsInitialized())
                purchasing->OnPurchaseClicked(product);
            RewardsWindowManager::HideWindow();
        },
        [] { Log::Message("window closed"); });
}

// Any other product that comes to be owned leaves the banner alone.
void PurchasingButton::CheckToDisable(const std::string&) {
    // The id passed in is ignored: ownership is read from Progress, so an unrelated product leaves
    // the button pressable.
    const bool owned = Progress::PurchasedNoAds();
    if (button)
        button->interactable = !owned;
    if (!owned)
        return;
    if (AdService* ads = Engine::Find<AdService>())
        ads->HideBanner();
}
