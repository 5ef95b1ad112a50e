#pragma once

#include "core/entities/Skills.h"
#include "core/entities/TarskComponent.h"
#include "core/entities/health/HealthChange.h"
#include "core/entities/health/HealthConfigs.h"
#include "platform/events/Event.h"

#include <memory>
#include <utility>

namespace Qeld {

// An amount of health between 0 and a maximum, which starts at the maximum that the table gives the owner's kind.
// Every change is classified and told to the observers.
class Health : public ECS::TarskComponent {
public:
    std::shared_ptr<const HealthConfig> config;

    // Told of every change, in the order they were added. Whoever holds an observer adds and removes it here.
    Event<const HealthChange&> HealthChangeObservers;
    // Offered to those who want to adjust what reaches a health; the amount changes do not apply it.
    Skills::ModList<std::pair<ECS::Entity*, float>> OnModifyMods;

    float Amount() const { return amount; }
    float Max() const { return max; }
    bool IsAlive() const { return amount > 0; }
    // Of the table's maximum for the owner's kind, not of the current one, so a raised maximum can give more than 1.
    // Throws std::out_of_range for a kind without a row.
    float Percentage() const;
    const HealthChange& LastHealthChange() const { return lastHealthChange; }

    // The modifier may be null.
    HealthChange Increase(ECS::Entity* modifier, float by) { return Change(modifier, by, false); }
    HealthChange Decrease(ECS::Entity* modifier, float by) { return Change(modifier, -by, false); }
    // A lower maximum pulls the amount down to it; a higher one lifts the amount only when asked.
    HealthChange ModifyMaxHealth(ECS::Entity* entity, float newMax, bool matchCurrentHealthOnMaxRaise);

    // Throws std::out_of_range for a kind without a row, leaving the amount and maximum as they were.
    void Attach(ECS::Entity& newOwner) override;
    // Refills to the present maximum, and then puts the maximum back to the table's, so that until the next change
    // the amount may stand above it.
    void OnDisable() override;
    void OnEnd() override { HealthChangeObservers.Clear(); }

private:
    HealthChange Change(ECS::Entity* modifier, float by, bool isMaxChange);
    HealthChangeType Classify(bool isMaxChange, float oldAmount) const;
    float ConfiguredMax() const;

    HealthChange lastHealthChange;
    float amount = 0;
    float max = 0;
    bool isAttached = false; // Only once its table had a row for the owner.
};

} // namespace Qeld
