/*
 * Finds the id that a template's copies are known by, and uses such an id to take a matching
 * effect from the effects pool and move it into place.
 */
#include "mordaxmode/run/PooledObjects.h"

#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/run/PoolManager.h"

std::string PooledIdOf(const Template& source) {
    if (!source)
        return {};
    if (auto* id = source.Prototype().Find<ObjectID>()) {
        id->Init();
        return id->Id();
    }
    return source.Name();
}

SceneObject* PlacePooledEffect(const Template& effect, const std::string& effectId, Vec3 position) {
    Pools* pools = PoolManager::Pools();
    if (!effect || !pools)
        return nullptr;
    SceneObject& copy = pools->DeathVFXPool.GetAvailable(
        [&effectId](SceneObject& candidate) {
            const auto* id = candidate.Find<ObjectID>();
            // A candidate without an ObjectID never matches, whatever id is asked for.
            return id && id->Id().find(effectId) != std::string::npos;
        },
        effect, false);
    // Only the position is set; the copy's rotation is left as it came.
    copy.SetPosition(position);
    return &copy;
}
