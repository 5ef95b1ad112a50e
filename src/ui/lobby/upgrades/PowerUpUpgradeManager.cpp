/*
 * Sells power-up levels for coins and keeps the rows in step with the loadout. At start it clears
 * the loadout's levels, takes in the stored ones and fills the rows; the window later runs the
 * same fill through the action it is handed here. A purchase pays, raises the level in the
 * loadout, passes the levels to the progress and saves, while the push to the backend waits for a
 * delay that a further purchase restarts.
 */
#include "ui/lobby/upgrades/PowerUpUpgradeManager.h"

#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "ui/lobby/upgrades/PowerUpInfoView.h"
#include "ui/lobby/upgrades/PowerUpUpgradePanelView.h"
#include "ui/lobby/upgrades/PowerUpUpgradingView.h"

#include <fmt/format.h>

namespace {

std::string PowerUpTerm(PowerUpType type, std::string_view suffix = {}) {
    return Services::GetTranslationByID(Services::LocalizationTab::PowerUp,
                                        fmt::format("Txt_PowUp_{}{}", EnumName(type), suffix));
}

// The fill and the button refresh both walk this list, so a type left out of it gets neither, even
// when the window has a row for it.
constexpr PowerUpType everyType[] = {PowerUpType::ScoreMult,  PowerUpType::CoinMult, PowerUpType::Invulnerability,
                                     PowerUpType::HealthDrop, PowerUpType::Magnet,   PowerUpType::TsunamiWave,
                                     PowerUpType::ExtraTime};

// Without a progress the player counts as having 0 coins, so no level with a price above 0 can be
// afforded.
int Coins() {
    const Progress* progress = Service::GetProgress();
    return progress ? progress->Coins.Value() : 0;
}

} // namespace

void PowerUpUpgradeManager::OnStart() {
    // Cleared before the stored levels are read: when none are stored yet, InitPlayerLoadout
    // stores the loadout's own, and these must not be left over from earlier use.
    loadoutInfo->powerUpLevels = {};
    ui->SetInitPanelsAction(Action(this, &PowerUpUpgradeManager::SetUpPanels));
    InitPlayerLoadout();
    SetUpPanels();
}

void PowerUpUpgradeManager::InitPlayerLoadout() {
    PowerUpUpgradingView::InitPlayerLoadout(*loadoutInfo);
}

void PowerUpUpgradeManager::SetUpPanels() {
    for (const PowerUpType type : everyType)
        SetUpPanel(type);
    RefreshUpgradeButtons();
}

void PowerUpUpgradeManager::SetUpPanel(PowerUpType type) {
    const auto panel = ui->upgradePanels.find(type);
    if (panel == ui->upgradePanels.end() || !panel->second)
        return;
    const auto levels = loadoutInfo->powUpData.info.find(type);
    const size_t total = levels == loadoutInfo->powUpData.info.end() ? 0 : levels->second.stats.size();
    const float price = loadoutInfo->GetPowerUpLvlPrice(type);
    // A negative price means that there is no further level to buy, so the row shows a translated
    // word in its place.
    const std::string priceText = price < 0
                                      ? Services::GetTranslationByID(Services::LocalizationTab::PowerUp, "Txt_Maxed")
                                      : fmt::format("{}", price);
    panel->second->SetUp(PowerUpTerm(type), Action(this, [this, type] { TryToUpgrade(type); }),
                         Action(this, [this, type] { ShowInfo(type); }),
                         static_cast<float>(loadoutInfo->GetPowerUpLevel(type)), static_cast<float>(total), priceText);
}

void PowerUpUpgradeManager::ShowInfo(PowerUpType type) {
    if (ui->infoView)
        ui->infoView->Show(PowerUpTerm(type), PowerUpTerm(type, "_Description"));
}

bool PowerUpUpgradeManager::CanAfford(PowerUpType type) const {
    const float price = loadoutInfo->GetPowerUpLvlPrice(type);
    // The sign is tested as well, since a price of -1 would otherwise pass as affordable with 0
    // coins.
    return price >= 0 && price <= static_cast<float>(Coins());
}

void PowerUpUpgradeManager::RefreshUpgradeButtons() {
    for (const PowerUpType type : everyType) {
        const auto panel = ui->upgradePanels.find(type);
        if (panel == ui->upgradePanels.end() || !panel->second)
            continue;
        if (CanAfford(type))
            panel->second->TurnOnUpgradeButton();
        else
            panel->second->TurnOffUpgradeButton();
    }
}

void PowerUpUpgradeManager::TryToUpgrade(PowerUpType type) {
    Progress* progress = Service::GetProgress();
    if (!progress)
        return;
    // The button is usable only when the price can be paid; a click invoked past that still buys nothing.
    if (!CanAfford(type))
        return;
    // The price is asked for before the level goes up, because it belongs to the level being
    // bought.
    progress->Coins.Set(progress->Coins.Value() - static_cast<int>(loadoutInfo->GetPowerUpLvlPrice(type)));
    loadoutInfo->SetPowerUpLevel(type, loadoutInfo->GetPowerUpLevel(type) + 1);
    progress->SetPowerUpLevels(loadoutInfo->powerUpLevels);
    SetUpPanel(type);
    // All rows share the same coins: after paying 100 out of 120, a row that costs 50 must turn
    // off too.
    RefreshUpgradeButtons();
    progress->SaveStats();
    if (purchaseSFX)
        purchaseSFX->Play();

    // Restarting the wait merges a burst into one push: with a delay of 2, purchases at 0, 1.5 and
    // 3 seconds send once, at 5.
    coolDownRoutine.Stop();
    coolDownRoutine = StartAfter(updateDelay, Action(this, &PowerUpUpgradeManager::PushLevels));
}

void PowerUpUpgradeManager::PushLevels() {
    LogInfo("Sending the new power-up levels to the backend");
    if (Progress* progress = Service::GetProgress())
        progress->UpdateBackendUserData();
}
