#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <string>

class Button;
class DialogPanel;

// Buys one store product when its button on the same object is pressed. Each hides itself once it has set up, so
// nothing is offered for sale on screen; the skins screen still names the product of the skin in view.
class PurchasingButton : public Component {
public:
    std::string purchasableItemId; // "None" or empty: nothing to buy.
    Handle<DialogPanel> dialogWindow;

    Handle<Button> Face() const { return button; }

    void OnWake() override;
    void OnStart() override;
    void OnEnd() override;

    void TryToBuy();
    void ShowRewardWindow();
    // A product was added to the owned list: once ad removal is owned, its button stops and the banner goes.
    void CheckToDisable(const std::string& id);

private:
    void Initialize();
    Routine WaitForDialogPanel();
    bool IsNoAds() const;

    Handle<Button> button;
};
