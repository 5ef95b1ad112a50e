#pragma once

#include "core/entities/EntityIds.h"

#include <map>
#include <memory>

namespace Qeld {

// A number for each kind of entity, shared between the components that read it.
struct KindTable {
    std::map<ECS::EntityId, float> Values;

    // Throws std::out_of_range for a kind without a row.
    float ValueOf(ECS::EntityId kind) const;
};

// Throws std::out_of_range when there is no table, as for a kind without a row.
float ValueOf(const std::shared_ptr<const KindTable>& table, ECS::EntityId kind);

} // namespace Qeld
