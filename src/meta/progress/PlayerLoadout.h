#pragma once

#include "meta/progress/SkinTypes.h"
#include "mordaxmode/run/StageType.h"

// What the player takes into a Mordax-mode run. There is one for the whole game, shared by whoever sets or reads it;
// it lives in memory only.
struct PlayerLoadout {
    SharkSkinType sharkSkin = SharkSkinType::Mordax;
    StageType map = StageType::Corvale;
};
