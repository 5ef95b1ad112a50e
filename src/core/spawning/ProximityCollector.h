#pragma once

#include "core/entities/EntityInterfaces.h"
#include "core/entities/TarskComponent.h"
#include "core/entities/health/HealthChange.h"
#include "core/functional/Option.h"
#include "platform/events/Handler.h"

#include <memory>
#include <vector>

class Collider;

namespace Qeld {

// Keeps the entities of the allowed kinds that are inside a trigger, in the order they came in, and knows which is
// closest. An entity that comes in twice is held twice.
class ProximityCollector : public ECS::TarskComponent,
                           public ECS::IEntityProvider,
                           public ECS::IEntityCollectionProvider {
public:
    Handle<Collider> targetCol; // The trigger watched; it may be on another object.
    std::vector<ECS::EntityId> allowedTargets;

    // Add it to a health's observers to have that entity forgotten when it dies. It then removes itself.
    Handler<const HealthChange&> deathObserver;

    const ReactiveCollection<Handle<ECS::Entity>>& Entities() const override { return entities; }
    // Each entity as it is collected.
    ECS::EntityStream ObserveEntity() override { return ECS::EntityStream::Of(collected); }

    bool IsAllowedToTarget(const ECS::Entity& entity) const;
    // The one nearest this object; of those equally near, the first collected.
    Option<ECS::Entity*> GetCurrentClosest();

    void OnWake() override;
    void OnDisable() override { entities.Clear(); }

private:
    void Enter(ECS::Entity* entity);
    void Leave(ECS::Entity* entity);
    void OnHealthChange(const HealthChange& change);

    ReactiveCollection<Handle<ECS::Entity>> entities;
    std::shared_ptr<Event<ECS::Entity* const&>> collected = std::make_shared<Event<ECS::Entity* const&>>();
};

} // namespace Qeld
