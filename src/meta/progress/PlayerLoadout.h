#pragma once

#include "meta/progress/PowerUpData.h"
#include "meta/progress/ProgressRecords.h"
#include "meta/progress/SkinTypes.h"
#include "mordaxmode/run/StageType.h"
#include "platform/math/Color.h"

#include <string>
#include <vector>

// What the player takes into a Mordax-mode run. There is one for the whole game, shared by whoever sets or reads it;
// it lives in memory only, and the levels are stored by the progress store.
struct PlayerLoadout {
    SharkSkinType sharkSkin = SharkSkinType::Mordax;
    BoatSkinType boatSkin = BoatSkinType::RedFishingBoat;
    std::string nickname;
    StageType map = StageType::Corvale;
    PowerUpDataConfig powUpData;
    PowerUpLevels powerUpLevels;
    // The palette of the chosen colour; empty wears the skin's own.
    std::vector<Color> colorSwap;

    // -1 for a type without a level.
    int GetPowerUpLevel(PowerUpType type) const;
    void SetPowerUpLevel(PowerUpType type, int level);
    // The strength at the present level. A level outside the table counts as its nearest end.
    float GetPowerUpStat(PowerUpType type) const;
    // The coins for the next level, or -1 when there is none.
    float GetPowerUpLvlPrice(PowerUpType type) const;

private:
    const std::vector<PowUpLevelInfo>* StatsOf(PowerUpType type) const;
};

// The chosen skins by name, held for the whole process.
struct Loadout {
    static inline std::string SharkSkin;
    static inline std::string BoatSkin;
};
