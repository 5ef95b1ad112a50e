/*
 * Maps objects to entities and raises each event after the map has changed, so a listener calling
 * Find sees the new state.
 */
#include "core/entities/EntityInterfaces.h"

#include "core/entities/Entity.h"
#include "platform/scene/SceneObject.h"

namespace Qeld::ECS {

void Container::Add(const ::Handle<SceneObject>& object, Entity& entity) {
    // Replacing an object's entity raises added again, without a removed for the earlier one.
    entities.insert_or_assign(object, entity);
    added.Invoke(object, entity);
}

bool Container::Remove(const ::Handle<SceneObject>& object) {
    if (entities.erase(object) == 0)
        return false;
    removed.Invoke(object);
    return true;
}

Entity* Container::Find(const ::Handle<SceneObject>& object) const {
    const auto found = entities.find(object);
    return found == entities.end() ? nullptr : found->second.Get();
}

} // namespace Qeld::ECS
