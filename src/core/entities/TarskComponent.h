#pragma once

#include "core/entities/EntityIds.h"
#include "platform/scene/Component.h"

namespace Qeld::ECS {

class Entity;

// A part of an entity. The entity of the same object registers it when it wakes.
class TarskComponent : public Component {
public:
    ComponentId componentId{}; // The bits it adds to its entity's.

    // Null until an entity has registered it.
    Entity* Owner() const { return owner.Get(); }

    // Called once by the entity that registers it. An override calls this first.
    virtual void Attach(Entity& newOwner);

protected:
    TarskComponent() = default;

private:
    ::Handle<Entity> owner;
};

} // namespace Qeld::ECS
