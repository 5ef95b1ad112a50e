#pragma once

#include "core/entities/KindTable.h"

namespace Qeld {

// The maximum health of each kind of entity.
struct HealthConfig : KindTable {};
// What each kind of attacker takes off a health.
struct AttackerConfig : KindTable {};
// What each kind of healer gives a health.
struct HealerConfig : KindTable {};

} // namespace Qeld
