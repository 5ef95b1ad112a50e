#pragma once

#include <string>

class LobbyBoostTimer;
class SceneObject;

// A timer for one timed boost ("Coins" or "Exp"): a small pill with the boost's icon, "x2" and the time left, hidden
// while no boost runs. The caller places it through the WidgetRect of its object.
LobbyBoostTimer& AddBoostTimer(SceneObject& parent, std::string name, std::string boostType);
