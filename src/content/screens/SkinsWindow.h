#pragma once

#include <memory>

class SceneObject;
class SkinView;
class RewardsWindow;
struct LobbyMenu;
struct PlayerLoadout;

// The skins screen, which the menu's skins button opens: the shark carousel above the boat carousel, each with its
// name, marks and the panel that says how a skin is earned, the shark's colour menu, and the select button.
SkinView& AddSkinsWindow(SceneObject& canvas, const LobbyMenu& menu, std::shared_ptr<PlayerLoadout> loadout);

// The prompt in front of the ad-removal product, hidden until a store button shows it.
RewardsWindow& AddRewardsWindow(SceneObject& canvas);
