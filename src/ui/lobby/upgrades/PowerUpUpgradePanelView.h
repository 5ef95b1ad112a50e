#pragma once

#include "platform/events/Handler.h"
#include "platform/scene/Component.h"

#include <string>

class Button;
class Slider;
class TextWidget;

// One row of the upgrade window: a power-up's name, its level, a level bar, the next level's price and the upgrade
// and info buttons. The upgrade logic fills it.
class PowerUpUpgradePanelView : public Component {
public:
    Handle<TextWidget> title;
    Handle<Button> moreInfoButton, upgradeButton;
    Handle<TextWidget> completionNums; // "3 / 6"
    Handle<Slider> completionBar;      // Its range is the number of levels.
    Handle<TextWidget> priceLbl;

    // `currLvl` counts from 0, and is shown from 1. The actions replace whatever the buttons did before.
    void SetUp(const std::string& titleText, Action onUpgradeClicked, Action onMoreInfoClicked, float currLvl,
               float totalLvls, const std::string& price);
    void SetUpAndShow(const std::string& titleText, Action onUpgradeClicked, Action onMoreInfoClicked, float currLvl,
                      float totalLvls, const std::string& price) {
        SetUp(titleText, std::move(onUpgradeClicked), std::move(onMoreInfoClicked), currLvl, totalLvls, price);
    }
    void TurnOnUpgradeButton();
    void TurnOffUpgradeButton();
    void Show() {}
    void Hide() {}
};
