#pragma once

#include "platform/scene/Component.h"
#include "platform/services/StoreService.h"

#include <optional>
#include <string>

class Ads;
class Button;
class ImageWidget;
class Purchasing;
class TextWidget;

// The modal panel of a scene, over a blocker that stops the pointer: a message with a continue button, a yes-or-no
// choice, or a loading image. It also tells the player of failed ads and purchases, and offers to quit when Back is
// pressed on the lobby's main screen.
class DialogPanel : public Component {
public:
    Handle<Button> continueButton;
    Handle<Button> confirmButton;
    Handle<Button> cancelButton;
    Handle<SceneObject> blocker;
    Handle<SceneObject> messagePanel;
    Handle<TextWidget> messagePanelText;
    Handle<ImageWidget> loadingImg;
    bool showingDialog = false;

    static constexpr std::string_view adNotAvailableText = "Oops! Rewarded ad is not available at this time.";
    static constexpr std::string_view adErrorText = "Oops! Error trying to show rewarded ad.";

    void OnStart() override;
    void OnDisable() override;
    void OnEnd() override;

    // Continue hides the panel.
    void ShowMessage(const std::string& message);
    void ShowDialogBlocker();
    // Stays until a message replaces it or the panel is hidden.
    void ShowLoadingImage();
    // Cancel also answers the continue button.
    void ShowChoicePrompt(const Action& confirmAction, const Action& cancelAction, const std::string& yesLabel,
                          const std::string& noLabel, const std::string& message);
    // A choice whose answers only hide the panel.
    void DisplayChoicePrompt(const std::string& yesLabel, const std::string& noLabel, const std::string& message);
    void HideDialogPanel();

    void ShowAdNotAvailableMessage();
    void ShowAdErrorMessage();
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
    // The message term of tab Dialog for a failed purchase, if the player is told of that reason at all.
    static std::optional<std::string_view> PurchaseFailureTerm(PurchaseFailureReason reason);

private:
    void OnEscapeButtonPressed();
    void ShowQuitPrompt();
    void DropAdSubscriptions();
    // The lobby is on its main screen again only if no window is still open under the panel.
    static void MarkMainScreenIfNothingOpen();

    Handle<Ads> ads;
    Handle<Purchasing> purchasing;
};
