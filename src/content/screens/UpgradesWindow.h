#pragma once

#include <memory>

class PowerUpUpgradingView;
class SceneObject;
struct PlayerLoadout;

// The power-up upgrade window, closed until the lobby opens it, with a row for each power-up and their info popup.
// Its logic sits on an object of its own beside the window, which stays active.
PowerUpUpgradingView& AddUpgradesWindow(SceneObject& parent, std::shared_ptr<PlayerLoadout> loadout);
