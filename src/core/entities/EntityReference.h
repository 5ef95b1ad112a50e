#pragma once

#include "platform/scene/Component.h"

class Collider;

namespace Qeld {

namespace ECS {
class Entity;
}

// Names the entity that the colliders of an object without an entity of its own belong to, such as a child of the
// entity's object.
class EntityReference : public Component {
public:
    Handle<ECS::Entity> entity;
};

} // namespace Qeld

namespace Qeld::SceneObjectExt {

// Adds a reference when the object has none.
SceneObject& PassEntityOwner(SceneObject& object, ECS::Entity& entity);

} // namespace Qeld::SceneObjectExt

namespace Qeld::ColliderExt {

Collider& PassEntityOwnerToCollider(Collider& collider, ECS::Entity& entity);

} // namespace Qeld::ColliderExt
