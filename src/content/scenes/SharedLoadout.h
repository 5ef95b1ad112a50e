#pragma once

#include <memory>

struct PlayerLoadout;

// The one loadout of the game: the lobby fills it and the run reads it. Made at the first call of each game.
std::shared_ptr<PlayerLoadout> SharedLoadout();
