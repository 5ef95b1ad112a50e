#pragma once

class Button;
class SceneObject;

// The buttons down the sides of the lobby's main screen, each of which opens one of its windows. The windows' own
// recipes bind them; the chest's button stands in `chestSlot`, which its recipe fills.
struct LobbyMenu {
    // Down the left side.
    Button* skins = nullptr;
    Button* upgrades = nullptr;
    Button* leaderboard = nullptr;
    // Down the right side.
    Button* challenges = nullptr;
    Button* bonus = nullptr;
    SceneObject* chestSlot = nullptr;
    // In the top right corner.
    Button* settings = nullptr;
};

LobbyMenu AddLobbyMenu(SceneObject& canvas);
