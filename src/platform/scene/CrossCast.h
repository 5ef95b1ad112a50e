#pragma once

#include "platform/scene/Component.h"

#include <cstddef>
#include <optional>
#include <typeinfo>
#include <unordered_map>

// A component as an interface that it may also carry (a layout rule, a pointer handler), or null. Whether it does, and
// where the interface lies within the object, are the same for every object of one type, so they are learnt once for
// each type: a cast across the hierarchy searches it anew every time, comparing the names of its classes, and layout
// and the pointer ask it of every widget in every step.
template <class T>
T* CrossCast(Component* component) {
    static std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>>
        offsets; // By the most derived type.
    const auto [entry, isNew] = offsets.try_emplace(&typeid(*component));
    if (isNew)
        if (T* found = dynamic_cast<T*>(component))
            entry->second = reinterpret_cast<const std::byte*>(found) - reinterpret_cast<const std::byte*>(component);
    if (!entry->second)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + *entry->second);
}
