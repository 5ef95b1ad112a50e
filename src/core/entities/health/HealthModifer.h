#pragma once

#include "core/entities/EntityInterfaces.h"
#include "core/entities/Skills.h"
#include "core/entities/TarskComponent.h"
#include "core/entities/health/HealthChange.h"
#include "core/entities/health/HealthConfigs.h"
#include "core/functional/Option.h"
#include "platform/events/ReactiveProperty.h"

#include <memory>
#include <utility>

namespace Qeld {

class HealthModifer;

enum class HealthModifierType : int32_t { Attacker = 0, Healer = 1 };

struct HealthModResult {
    Handle<Health> target;
    Handle<HealthModifer> modifier;
    HealthChangeType modifyResults = HealthChangeType::Heal;

    bool operator==(const HealthModResult&) const = default;
};

// Takes its power off a health, or gives it, by the table of its kind of modifier. The power for a target passes
// through PowerMods first.
class HealthModifer : public ECS::TarskComponent, public ECS::IEntityHandler {
public:
    HealthModifierType healthModifierType = HealthModifierType::Attacker;
    std::shared_ptr<const AttackerConfig> attackerConfig;
    std::shared_ptr<const HealerConfig> healerConfig;

    // Each gets the target (absent when there is none) and the power so far.
    Skills::ModList<std::pair<Option<ECS::Entity*>, float>> PowerMods;
    // For whoever records the results of modifying; Modify itself only returns them.
    ReactiveProperty<HealthModResult> Modified;

    // The base power through the modifiers, for no target.
    float Power() const { return Apply(None); }
    // The base power.
    void SetPower(float power) { basePower = power; }

    // The results in Modified that killed their target.
    Observable<HealthModResult> ObserveKilled();

    HealthModResult Modify(Health& health);
    void Handle(ECS::Entity& /*entity*/) override {}

    // Takes the base power from the owner's row in the table of its type; throws std::out_of_range for a kind without
    // one.
    void Attach(ECS::Entity& newOwner) override;

private:
    float Apply(Option<ECS::Entity*> target) const;

    float basePower = 0;
};

} // namespace Qeld
