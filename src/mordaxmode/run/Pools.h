#pragma once

#include "core/pools/Pooler.h"

class Bullet;
class PowerUp;

// The pooled objects of a run, built for its stage by PoolManager::InitPools. The effects pool holds every death, hit,
// pick-up and muzzle effect.
struct Pools {
    Pooling::Pooler<SceneObject> PickupPool; // swimmers, boats and hunters, placed by the spawners
    Pooling::Pooler<SceneObject> FloatingScorePool;
    Pooling::Pooler<Bullet> BulletPool;
    Pooling::Pooler<SceneObject> DeathVFXPool;
    Pooling::Pooler<SceneObject> CoinPool;
    Pooling::Pooler<PowerUp> PowerUpPool;
};
