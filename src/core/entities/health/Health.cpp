/*
 * Funnels increases, decreases and new maximums through Change, which clamps the amount,
 * classifies and records the change and then tells the observers. Attach has to come first: it
 * fills both numbers from the table and records the owner that ConfiguredMax needs. Attach and
 * OnDisable set the numbers directly, so observers hear nothing of them.
 */
#include "core/entities/health/Health.h"

#include "core/entities/Entity.h"

#include <algorithm>

namespace Qeld {

float Health::ConfiguredMax() const {
    const ECS::Entity* owner = Owner();
    if (!owner)
        throw std::logic_error(fmt::format("{} belongs to no entity yet", Path()));
    return ValueOf(config, owner->entityId);
}

float Health::Percentage() const {
    return amount / ConfiguredMax();
}

void Health::Attach(ECS::Entity& newOwner) {
    TarskComponent::Attach(newOwner);
    max = ValueOf(config, newOwner.entityId);
    // The old amount equals the one set next, so this first record starts with a Delta of 0.
    lastHealthChange = {false, max, HealthChangeType::Heal, newOwner, *this};
    amount = max;
    isAttached = true;
}

void Health::OnDisable() {
    if (!isAttached)
        return; // Its table had nothing for it, which was reported then.
    amount = max;
    max = ConfiguredMax();
}

HealthChange Health::ModifyMaxHealth(ECS::Entity* entity, float newMax, bool matchCurrentHealthOnMaxRaise) {
    max = newMax;
    // With an amount of 80, a new maximum of 150 gives 70: matched, the amount becomes 150;
    // unmatched, it stays 80. A new maximum of 50 gives -30, so the amount becomes 50 either way.
    float by = newMax - amount;
    if (!matchCurrentHealthOnMaxRaise && by >= 0)
        by = 0;
    return Change(entity, by, true);
}

HealthChange Health::Change(ECS::Entity* modifier, float by, bool isMaxChange) {
    const float old = amount;
    const float next = amount + by;
    amount = next < 0 ? 0 : std::min(next, max); // Not std::clamp, which a negative maximum would break.
    lastHealthChange = {isMaxChange, old, Classify(isMaxChange, old), modifier, *this};
    const HealthChange change = lastHealthChange; // An observer may change the health again.
    HealthChangeObservers.Invoke(change);
    return change;
}

// The order of the tests decides. A maximum change is MaxChange even if it empties the health, and
// a rise from 0 straight to the maximum is Replenish, so Revive means a partial refill.
HealthChangeType Health::Classify(bool isMaxChange, float oldAmount) const {
    const float delta = amount - oldAmount;
    if (isMaxChange)
        return HealthChangeType::MaxChange;
    if (amount <= 0)
        return HealthChangeType::Death;
    if (amount >= max)
        return HealthChangeType::Replenish;
    if (delta < 0)
        return HealthChangeType::Damage;
    if (delta > 0 && oldAmount <= 0)
        return HealthChangeType::Revive;
    if (delta > 0)
        return HealthChangeType::Heal;
    return HealthChangeType::Damage; // No change, neither empty nor full.
}

} // namespace Qeld
