#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

class Button;

// Asks the store to give back what this player bought before. Once a restore has succeeded it stays off until the
// game ends.
class RestorePurchasesButton : public Component {
public:
    static inline Resettable<bool> hasBeenRestored;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RestorePurchases();

private:
    Handle<Button> restoreButton;
};
