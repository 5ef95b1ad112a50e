#pragma once

#include "meta/progress/PowerUpData.h"
#include "platform/scene/Component.h"

#include <memory>

class AudioSource;
class PowerUpUpgradingView;
struct PlayerLoadout;

// The upgrade window's logic: it fills a row for each power-up, lets the player buy the next level of those they can
// afford, and sends the new levels to the backend once a burst of purchases is over. It sits on an object that is
// always active, so that the window can be filled before it first opens.
class PowerUpUpgradeManager : public Component {
public:
    float updateDelay = 2; // Seconds of game time after the last purchase before the backend hears of it.
    std::shared_ptr<PlayerLoadout> loadoutInfo;
    Handle<PowerUpUpgradingView> ui;
    Handle<AudioSource> purchaseSFX; // Heard as a level is paid for; may be missing.

    void OnStart() override;

    void InitPlayerLoadout();
    void SetUpPanels();
    // Bound to a row's upgrade button, which is usable only when the next level can be paid.
    void TryToUpgrade(PowerUpType type);
    void RefreshUpgradeButtons();

private:
    void SetUpPanel(PowerUpType type);
    void ShowInfo(PowerUpType type);
    bool CanAfford(PowerUpType type) const;
    void PushLevels();

    RoutineHandle coolDownRoutine;
};
