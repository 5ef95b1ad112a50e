/*
 * Keeps a running coin scale that follows the shark's growth and, for each coin request on the
 * bus, has the arc spawner throw pooled coins from the victim's position at that scale.
 */
#include "mordaxmode/actors/CoinManager.h"

#include "mordaxmode/actors/ArcSpawner.h"
#include "mordaxmode/run/PoolManager.h"

void CoinManager::Init() {
    arcSpawner = Object().Find<ArcSpawner>();
    currCoinScale = 1;
    GameEvents::Receive<MordaxModeEvents::LevelUp>().Subscribe(this, &CoinManager::OnLevelUp);
    GameEvents::Receive<GameEvents::SpawnCoins>().Subscribe(this, &CoinManager::OnSpawnCoins);
}

void CoinManager::OnLevelUp(const MordaxModeEvents::LevelUp& levelUp) {
    // The ratios multiply up: growing from 2 to 4 and then from 4 to 12 gives 2 * 3 = 6, the last
    // size over the first.
    currCoinScale *= levelUp.newSize / levelUp.oldSize;
}

// The record's chance was already drawn by the victim.
void CoinManager::OnSpawnCoins(const GameEvents::SpawnCoins& request) {
    Pools* pools = PoolManager::Pools();
    if (!pools || !request.victim)
        return;
    arcSpawner->SetSpawnAmount(request.coinSpawnAmount);
    arcSpawner->SpawnPickups(pools->CoinPool, true, request.victim->Position(), currCoinScale);
}
