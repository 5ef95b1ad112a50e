/*
 * Fills the table of which layers meet and which of them rays hit, and throws for a layer out of
 * range.
 */
#include "platform/physics/LayerTable.h"

#include <fmt/format.h>

namespace {

size_t Checked(int layer) {
    if (MaskOf(layer) == 0)
        throw std::out_of_range(fmt::format("{} is not a layer", layer));
    return static_cast<size_t>(layer);
}

} // namespace

LayerTable LayerTable::EverythingMeets() {
    LayerTable table;
    table.met.fill(allLayers);
    return table;
}

LayerTable& LayerTable::Meet(int layer, std::initializer_list<int> others) {
    for (const int other : others) {
        // An `other` out of range adds an empty mask here and throws on the next line, so no pair
        // is left half set.
        met[Checked(layer)] |= MaskOf(other);
        met[Checked(other)] |= MaskOf(layer);
    }
    return *this;
}

LayerTable& LayerTable::HideFromRays(std::initializer_list<int> layers) {
    for (const int layer : layers)
        hitByRays &= ~MaskOf(static_cast<int>(Checked(layer)));
    return *this;
}
