#pragma once

#include "meta/progress/PowerUpData.h"
#include "platform/events/Handler.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>

class PowerUpInfoView;
class PowerUpUpgradePanelView;
struct PlayerLoadout;

// The lobby's power-up upgrade window: a row for each power-up and the info popup. Each time it opens it brings the
// loadout's levels up to date and has the upgrade logic fill the rows.
class PowerUpUpgradingView : public Component {
public:
    std::map<PowerUpType, Handle<PowerUpUpgradePanelView>> upgradePanels;
    Handle<PowerUpInfoView> infoView;
    std::shared_ptr<PlayerLoadout> loadoutInfo;

    void SetInitPanelsAction(Action action) { initPanels = std::move(action); }
    // A first visit stores the loadout's levels; later ones read the stored levels into the loadout.
    void InitPlayerLoadout();
    static void InitPlayerLoadout(PlayerLoadout& loadout);

    void OnEnable() override;

    void SetUp() {}
    void SetUpAndShow() {}
    void Show() {}
    void Hide() {}

private:
    Action initPanels;
};
