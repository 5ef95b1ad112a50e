/*
 * Links a template to its pooled copies through ObjectID text. IdOf gives the id to look for,
 * Carries tests a candidate against it, and PlaceEffect uses that test to take a matching effect
 * and place it.
 */
#include "mordaxmode/run/PoolIds.h"

#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/run/PoolManager.h"

namespace PoolIds {

std::string IdOf(const Template& source) {
    if (!source)
        return {};
    if (auto* id = source.Prototype().Find<ObjectID>()) {
        id->Init();
        return id->Id();
    }
    return source.Name();
}

bool Carries(const SceneObject& copy, const std::string& id) {
    const auto* objectID = copy.Find<ObjectID>();
    // Containment, not equality: a copy with the id "crab_blue" answers to "crab" as well.
    return objectID && objectID->Id().find(id) != std::string::npos;
}

SceneObject* PlaceEffect(const Template& effect, const std::string& id, Vec3 position, std::optional<Quat> rotation) {
    Pools* pools = PoolManager::Pools();
    if (!effect || !pools)
        return nullptr;
    SceneObject& copy =
        pools->DeathVFXPool.GetAvailable([&id](SceneObject& candidate) { return Carries(candidate, id); }, effect);
    copy.SetPosition(position);
    // Without a rotation the copy keeps the one it came with from the pool.
    if (rotation)
        copy.SetRotation(*rotation);
    return &copy;
}

} // namespace PoolIds
