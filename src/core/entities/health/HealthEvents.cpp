/*
 * Relays health changes from one event to streams filtered by kind. OnHealthChange feeds the
 * event, ObserveAllChanges passes everything on, and the other streams put a filter on top of it
 * that asks Passes about the flags at that moment. ObserveEntity also turns each change into the
 * owner of the changed health. After OnEnd, changes handed in go nowhere.
 */
#include "core/entities/health/HealthEvents.h"

#include "core/entities/Entity.h"
#include "core/entities/health/Health.h"

#include <utility>

namespace Qeld {

namespace {

using EventType = HealthEvents::HealthEventType;

// The kinds count up from 0 while the flags are single bits, so a cast would not do: Death is 3,
// its flag 8.
EventType FlagOf(HealthChangeType type) {
    switch (type) {
    case HealthChangeType::Heal:
        return EventType::Healed;
    case HealthChangeType::Damage:
        return EventType::Damaged;
    case HealthChangeType::Replenish:
        return EventType::Replenished;
    case HealthChangeType::Death:
        return EventType::Died;
    case HealthChangeType::Revive:
        return EventType::Revived;
    case HealthChangeType::MaxChange:
        return EventType::MaxChanged;
    }
    return {}; // A value from nowhere passes no flag.
}

} // namespace

void HealthEvents::AddEventFlag(HealthEventType flag) {
    eventType = EventType(ECS::Underlying(eventType) | ECS::Underlying(flag));
}

// Clears just the given bit. While All is set, removing Died still lets deaths pass.
void HealthEvents::RemoveEventFlag(HealthEventType flag) {
    eventType = EventType(ECS::Underlying(eventType) & ~ECS::Underlying(flag));
}

// With Healed and Died set (9), Death passes, since 9 & (8 | 64) is 8, and Damage does not, since
// 9 & (2 | 64) is 0. The test for an empty flag keeps an unknown kind out even when All is set.
bool HealthEvents::Passes(HealthChangeType type) const {
    const EventType flag = FlagOf(type);
    return flag != EventType{} &&
           (ECS::Underlying(eventType) & (ECS::Underlying(flag) | ECS::Underlying(EventType::All))) != 0;
}

void HealthEvents::OnHealthChange(const HealthChange& change) {
    if (healthChange)
        healthChange->Invoke(change);
}

Observable<HealthChange> HealthEvents::ObserveAllChanges() const {
    return Observable<HealthChange>::Of(healthChange);
}

Observable<HealthChange> HealthEvents::Of(HealthChangeType type) const {
    // Both conditions must hold, so ObserveDamage stays silent until Damaged or All is set. The
    // handle lets the filter reject changes once this component is gone.
    return ObserveAllChanges().Where([self = ::Handle<const HealthEvents>(this), type](const HealthChange& change) {
        return change.healthChangeType == type && self && self->Passes(type);
    });
}

Observable<HealthChange> HealthEvents::ObserveDamage() const {
    return Of(HealthChangeType::Damage);
}

Observable<HealthChange> HealthEvents::ObserverDeath() const {
    return Of(HealthChangeType::Death);
}

Observable<HealthChange> HealthEvents::ObserverHeal() const {
    return Of(HealthChangeType::Heal);
}

Observable<HealthChange> HealthEvents::ObserverReplenish() const {
    return Of(HealthChangeType::Replenish);
}

Observable<HealthChange> HealthEvents::ObserverRevive() const {
    return Of(HealthChangeType::Revive);
}

Observable<HealthChange> HealthEvents::ObserveMaxChange() const {
    return Of(HealthChangeType::MaxChange);
}

ECS::EntityStream HealthEvents::ObserveEntity() {
    // The mapping yields null, and does not skip the change, when the health is missing or has no
    // owner.
    return ObserveAllChanges()
        .Where([self = ::Handle<const HealthEvents>(this)](const HealthChange& change) {
            return self && self->Passes(change.healthChangeType);
        })
        .Select([](const HealthChange& change) { return change.health ? change.health->Owner() : nullptr; });
}

void HealthEvents::OnEnd() {
    // The member is already null when Clear runs, so a change handed in from then on is dropped
    // and a second call does nothing.
    if (healthChange)
        std::exchange(healthChange, nullptr)->Clear();
}

} // namespace Qeld
