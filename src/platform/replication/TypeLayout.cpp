/*
 * Derives the width of the count field and the presence of a transform from a type's property
 * list.
 */
#include "platform/replication/TypeLayout.h"

#include <algorithm>
#include <bit>

int TypeLayout::IndexWidth() const {
    // The minimum matters for an empty layout, as bit_width(0) is 0.
    return std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(Count()))));
}

bool TypeLayout::HasTransform() const {
    return std::ranges::any_of(properties, [](const PropertyDescription& property) {
        return property.settings.kind == PropertyKind::Transform;
    });
}
