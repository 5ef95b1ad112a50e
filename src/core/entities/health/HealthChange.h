#pragma once

#include "platform/base/Handle.h"

#include <cstdint>
#include <string>

namespace Qeld {

namespace ECS {
class Entity;
}
class Health;

enum class HealthChangeType : int32_t { Heal = 0, Damage = 1, Replenish = 2, Death = 3, Revive = 4, MaxChange = 5 };

// One change of a health. Delta, Percentage and the text read the health as it is now, not as it was.
struct HealthChange {
    bool isMaxChange = false;
    float oldAmount = 0;
    HealthChangeType healthChangeType = HealthChangeType::Heal;
    Handle<ECS::Entity> modifier; // Whatever caused it; may be missing.
    Handle<Health> health;

    float Delta() const;
    float Percentage() const;
    // "Delta -30 - Amount 70 / Max 100"
    std::string ToString() const;
};

} // namespace Qeld
