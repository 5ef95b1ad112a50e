#pragma once

#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/scene/Component.h"

class ArcSpawner;

// Answers the coin drops of a run's kills: throws pooled coins along arcs from where the victim died, scaled to the
// shark as it is now. It sits beside the ArcSpawner that throws them.
class CoinManager : public Component {
public:
    Handle<ArcSpawner> arcSpawner;
    float currCoinScale = 1; // The uniform scale of new coins.

    // Called once by the run's manager, after the run's bus is opened.
    void Init();

private:
    void OnLevelUp(const MordaxModeEvents::LevelUp& levelUp);
    void OnSpawnCoins(const GameEvents::SpawnCoins& request);
};
