/*
 * Tracks the allowed entities that are inside a trigger and tells which of them is closest. OnWake
 * subscribes Enter and Leave to the trigger events; Enter filters by allowedTargets, stores the
 * entity and announces it through collected. OnHealthChange drops a stored entity when it is told
 * of its death.
 */
#include "core/spawning/ProximityCollector.h"

#include "core/entities/ECS.h"
#include "core/entities/Entity.h"
#include "core/entities/health/Health.h"
#include "core/functional/ListExt.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Qeld {

// An empty allowedTargets lets nothing in.
bool ProximityCollector::IsAllowedToTarget(const ECS::Entity& entity) const {
    return std::ranges::find(allowedTargets, entity.entityId) != allowedTargets.end();
}

Option<ECS::Entity*> ProximityCollector::GetCurrentClosest() {
    // An entity may be destroyed while it is still listed, so only handles that still point to
    // something go on to the distance step.
    std::vector<ECS::Entity*> present;
    for (const Handle<ECS::Entity>& entity : entities)
        if (entity)
            present.push_back(entity.Get());
    const Vec3 here = Object().Position();
    return ListExt::Match(
        present, [] { return Option<ECS::Entity*>(); }, [](ECS::Entity* only) { return Functional::Some(only); },
        [&](std::vector<ECS::Entity*>& several) {
            const auto distance = [&](ECS::Entity* entity) {
                // Squared lengths sort in the same order as lengths and need no root: offsets of
                // (3, 4, 0) and (6, 0, 0) give 25 and 36, so the first is closer.
                return (static_cast<Vec3>(ECS::GetPos(*entity)) - here).SqrLength();
            };
            // min_element keeps the first of equals.
            return Functional::Some(*std::ranges::min_element(several, {}, distance));
        });
}

void ProximityCollector::OnWake() {
    SceneObject* watched = targetCol ? &targetCol->Object() : nullptr;
    ECS::OnEntityTriggerEnterAsObservable(watched).Subscribe(this, &ProximityCollector::Enter);
    ECS::OnEntityTriggerExitAsObservable(watched).Subscribe(this, &ProximityCollector::Leave);
    deathObserver = {this, &ProximityCollector::OnHealthChange};
}

void ProximityCollector::Enter(ECS::Entity* entity) {
    if (!entity || !IsAllowedToTarget(*entity))
        return;
    // Stored before the event goes out, so a listener that asks for the closest entity finds this
    // one counted.
    entities.Add(*entity);
    collected->Invoke(entity);
}

void ProximityCollector::Leave(ECS::Entity* entity) {
    if (entity)
        entities.Remove(*entity);
}

void ProximityCollector::OnHealthChange(const HealthChange& change) {
    if (change.healthChangeType != HealthChangeType::Death || !change.health)
        return;
    Health& health = *change.health;
    ECS::Entity* owner = health.Owner();
    if (!owner || !entities.Contains(*owner))
        return;
    entities.Remove(*owner);
    health.HealthChangeObservers.Remove(deathObserver);
}

} // namespace Qeld
