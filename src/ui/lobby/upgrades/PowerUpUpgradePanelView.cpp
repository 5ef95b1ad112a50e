/*
 * Writes what it is given into the widgets of one row and switches its upgrade button; it holds no
 * level or price of its own.
 */
#include "ui/lobby/upgrades/PowerUpUpgradePanelView.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"

#include <fmt/format.h>

namespace {

// Whole numbers without decimals, others in their shortest form.
std::string Number(float value) {
    return fmt::format("{}", value);
}

} // namespace

void PowerUpUpgradePanelView::SetUp(const std::string& titleText, Action onUpgradeClicked, Action onMoreInfoClicked,
                                    float currLvl, float totalLvls, const std::string& price) {
    // Cleared first because a row is filled again after each purchase, and a handler left behind
    // would make one click act twice.
    moreInfoButton->clicked.Clear();
    upgradeButton->clicked.Clear();
    title->text = titleText;
    moreInfoButton->clicked.Add(std::move(onMoreInfoClicked));
    upgradeButton->clicked.Add(std::move(onUpgradeClicked));
    // A level of 2 out of 6 reads "3 / 6", and the bar gets the same 3.
    completionNums->text = fmt::format("{} / {}", Number(currLvl + 1), Number(totalLvls));
    completionBar->SetValue(currLvl + 1);
    priceLbl->text = price;
}

void PowerUpUpgradePanelView::TurnOnUpgradeButton() {
    upgradeButton->interactable = true;
}

void PowerUpUpgradePanelView::TurnOffUpgradeButton() {
    upgradeButton->interactable = false;
}
