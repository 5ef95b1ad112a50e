/*
 * Records the entity that registers a component, for Owner() to return.
 */
#include "core/entities/TarskComponent.h"

#include "core/entities/Entity.h"

namespace Qeld::ECS {

void TarskComponent::Attach(Entity& newOwner) {
    owner = newOwner;
}

} // namespace Qeld::ECS
