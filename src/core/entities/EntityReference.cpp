/*
 * Ties an object to an entity through an EntityReference, which the trigger streams read when a
 * collider's object has no entity itself.
 */
#include "core/entities/EntityReference.h"

#include "core/entities/Entity.h"
#include "platform/physics/Collider.h"

namespace Qeld::SceneObjectExt {

SceneObject& PassEntityOwner(SceneObject& object, ECS::Entity& entity) {
    // An existing reference is reused, so a later call replaces its entity.
    object.GetOrAdd<EntityReference>().entity = entity;
    return object;
}

} // namespace Qeld::SceneObjectExt

namespace Qeld::ColliderExt {

Collider& PassEntityOwnerToCollider(Collider& collider, ECS::Entity& entity) {
    SceneObjectExt::PassEntityOwner(collider.Object(), entity);
    return collider;
}

} // namespace Qeld::ColliderExt
