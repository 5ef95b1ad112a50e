/*
 * Looks up the number for an entity kind and throws when the row or the table is absent, instead
 * of falling back to a default.
 */
#include "core/entities/KindTable.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Qeld {

float KindTable::ValueOf(ECS::EntityId kind) const {
    const auto found = Values.find(kind);
    // A row holding 0 is returned like any other.
    if (found == Values.end())
        throw std::out_of_range(fmt::format("no row for entity kind {}", ECS::Underlying(kind)));
    return found->second;
}

float ValueOf(const std::shared_ptr<const KindTable>& table, ECS::EntityId kind) {
    if (!table)
        throw std::out_of_range(fmt::format("no table to look up entity kind {} in", ECS::Underlying(kind)));
    return table->ValueOf(kind);
}

} // namespace Qeld
