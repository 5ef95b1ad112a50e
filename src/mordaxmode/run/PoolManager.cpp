/*
 * Builds the set of pools for one stage in two phases. First the stage's template names are
 * resolved and checked, which may throw; then a new Pools becomes the current one and each pool is
 * filled, with InitObjectID passed along for its copies. Callers reach the result through the
 * static Pools().
 */
#include "mordaxmode/run/PoolManager.h"

#include "mordaxmode/actors/Bullet.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PowerUp.h"

#include <stdexcept>

namespace {

// A copy made inactive has not woken, so its id is set here for the conditions that read it at once.
void InitObjectID(SceneObject& copy) {
    if (auto* objectID = copy.Find<ObjectID>())
        objectID->Init();
}

} // namespace

void PoolManager::InitPools(StageType stage) {
    if (!config)
        throw std::logic_error("the pool manager has no configuration");
    const auto entry = config->initialPools.find(stage);
    if (entry == config->initialPools.end())
        throw std::out_of_range("no pools are configured for the stage " + EnumName(stage));

    // Every name is resolved before anything changes.
    const auto resolve = [&]<class Item>(const std::vector<std::string>& names) {
        // Works on a local list, so a throw halfway leaves nothing behind.
        std::vector<Template> templates;
        for (const std::string& name : names) {
            // Without a findTemplate function every name counts as unknown and throws below.
            Template found = findTemplate ? findTemplate(name) : Template();
            if (!found)
                throw std::invalid_argument("no template is called " + name);
            const SceneObject& prototype = found.Prototype();
            if (!prototype.Find<ObjectID>())
                throw std::invalid_argument("the pooled template " + name + " has no ObjectID");
            // Pools of plain SceneObject have no component to look for; the bullet and power-up
            // pools also need Bullet or PowerUp on the prototype.
            if constexpr (!std::same_as<Item, SceneObject>)
                if (!prototype.Find<Item>())
                    throw std::invalid_argument("the pooled template " + name + " lacks its pool's component");
            templates.push_back(std::move(found));
        }
        return templates;
    };
    const PoolInitializerConfig& pools = entry->second;
    // All six lists must resolve before the current pools are replaced, so a new pool's list
    // belongs here and not among the assignments below.
    const auto pickups = resolve.operator()<SceneObject>(pools.pickupList);
    const auto floatingScores = resolve.operator()<SceneObject>(pools.floatingScoreList);
    const auto bullets = resolve.operator()<Bullet>(pools.bulletList);
    const auto deathVFXs = resolve.operator()<SceneObject>(pools.deathVFXList);
    const auto coins = resolve.operator()<SceneObject>(pools.coinList);
    const auto powerUps = resolve.operator()<PowerUp>(pools.powerUpList);

    ::Pools& built = *(*current = std::make_unique<::Pools>());
    // Pools() already returns the new set from here on, while its pools are still being filled one
    // by one. The earlier Pools struct was freed by the assignment above, so a pointer kept from
    // Pools() does not outlast another InitPools.
    built.PickupPool = {pickups, pools.initialPickups, InitObjectID};
    built.FloatingScorePool = {floatingScores, pools.initialFloatingScores, InitObjectID};
    built.BulletPool = {bullets, pools.initialBullets, InitObjectID};
    built.DeathVFXPool = {deathVFXs, pools.initialDeathVFXs, InitObjectID};
    built.CoinPool = {coins, pools.initialCoins, InitObjectID};
    built.PowerUpPool = {powerUps, pools.initialPowerups, InitObjectID};
}
