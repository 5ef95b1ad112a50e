#pragma once

#include "platform/scene/Component.h"

class TextWidget;

// The player's coins, with grouped digits, kept up to date as they change.
class CoinView : public Component {
public:
    Handle<TextWidget> coinText;

    void OnStart() override;

private:
    void ShowCoins(const int& coins);
};
