/*
 * Syncs the loadout's levels with the stored ones, then has the rows filled through an action set
 * from outside.
 */
#include "ui/lobby/upgrades/PowerUpUpgradingView.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"

void PowerUpUpgradingView::InitPlayerLoadout() {
    if (loadoutInfo)
        InitPlayerLoadout(*loadoutInfo);
}

void PowerUpUpgradingView::InitPlayerLoadout(PlayerLoadout& loadout) {
    if (!Prefs::HasKey("PowerUpLevels")) {
        if (Progress* progress = Service::GetProgress())
            progress->SetPowerUpLevels(loadout.powerUpLevels);
    } else {
        loadout.powerUpLevels = Progress::GetPowerUpLevels();
    }
}

void PowerUpUpgradingView::OnEnable() {
    InitPlayerLoadout();
    // The action may not be set yet at the first opening; the manager's OnStart fills the rows
    // itself.
    if (initPanels)
        initPanels();
}
