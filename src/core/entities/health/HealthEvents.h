#pragma once

#include "core/entities/EntityInterfaces.h"
#include "core/entities/TarskComponent.h"
#include "core/entities/health/HealthChange.h"

#include <memory>

namespace Qeld {

// Streams of the health changes it is given, by kind. It takes them as an observer: add OnHealthChange to a health's
// observers. Which kinds pass is asked as each change arrives, so the flags may change after subscribing.
class HealthEvents : public ECS::TarskComponent, public ECS::IEntityProvider {
public:
    // Bits. All passes every kind; it is a bit of its own, not the union of the others.
    enum class HealthEventType : int32_t {
        Healed = 1,
        Damaged = 2,
        Replenished = 4,
        Died = 8,
        Revived = 16,
        MaxChanged = 32,
        All = 64,
    };

    HealthEventType eventType{};

    void AddEventFlag(HealthEventType flag);
    void RemoveEventFlag(HealthEventType flag);

    void OnHealthChange(const HealthChange& change);

    // Every change, whatever the flags say.
    Observable<HealthChange> ObserveAllChanges() const;
    Observable<HealthChange> ObserveDamage() const;
    Observable<HealthChange> ObserverDeath() const;
    Observable<HealthChange> ObserverHeal() const;
    Observable<HealthChange> ObserverReplenish() const;
    Observable<HealthChange> ObserverRevive() const;
    Observable<HealthChange> ObserveMaxChange() const;
    // The owners of the healths whose changes pass the flags.
    ECS::EntityStream ObserveEntity() override;

    void OnEnd() override;

private:
    // The flag of the change's kind, or All, is set.
    bool Passes(HealthChangeType type) const;
    Observable<HealthChange> Of(HealthChangeType type) const;

    std::shared_ptr<Event<const HealthChange&>> healthChange = std::make_shared<Event<const HealthChange&>>();
};

} // namespace Qeld
