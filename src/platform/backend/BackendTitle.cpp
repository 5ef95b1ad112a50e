/*
 * Finds a catalogue item by linear search; the pointer aims into `catalogue`, so changing that
 * vector can invalidate it.
 */
#include "platform/backend/BackendTitle.h"

#include <algorithm>

const CatalogueItem* BackendTitle::FindItem(std::string_view itemId) const {
    const auto found = std::ranges::find(catalogue, itemId, &CatalogueItem::itemId);
    return found == catalogue.end() ? nullptr : &*found;
}
