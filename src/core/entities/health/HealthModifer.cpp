/*
 * Turns a base power from the owner's table row into a change of a target's health. Attach picks
 * the table by type, Apply runs the base through PowerMods, and Modify sends the result to the
 * health's Decrease or Increase.
 */
#include "core/entities/health/HealthModifer.h"

#include "core/entities/Entity.h"
#include "core/entities/health/Health.h"

namespace Qeld {

// The type chooses the table here and the direction in Modify, so changing it after attaching
// keeps the power of the old table.
void HealthModifer::Attach(ECS::Entity& newOwner) {
    TarskComponent::Attach(newOwner);
    basePower = healthModifierType == HealthModifierType::Attacker ? ValueOf(attackerConfig, newOwner.entityId)
                                                                   : ValueOf(healerConfig, newOwner.entityId);
}

// Leaves basePower untouched, so modifiers do not pile up between calls: a base of 10 and a
// doubling modifier give 20 each time.
float HealthModifer::Apply(Option<ECS::Entity*> target) const {
    return Skills::ApplyMods(PowerMods, std::pair(target, basePower)).second;
}

Observable<HealthModResult> HealthModifer::ObserveKilled() {
    return Observable<HealthModResult>(
               [self = ::Handle<HealthModifer>(this)](Handler<const HealthModResult&> observer) {
                   return self ? self->Modified.Subscribe(std::move(observer)) : Subscription();
               })
        .Where([](const HealthModResult& result) { return result.modifyResults == HealthChangeType::Death; });
}

// An attacker with a power of 30 takes an amount of 20 to 0 and returns Death.
HealthModResult HealthModifer::Modify(Health& health) {
    const float power = Apply(health.Owner());
    const HealthChange change = healthModifierType == HealthModifierType::Attacker ? health.Decrease(Owner(), power)
                                                                                   : health.Increase(Owner(), power);
    return {health, *this, change.healthChangeType};
}

} // namespace Qeld
