#pragma once

#include "platform/scene/Component.h"

#include <typeinfo>
#include <unordered_map>

// A component as an interface that it may also carry (a layout rule, a pointer handler), or null. The answer is the
// same for every object of one type, so it is learnt once for each type: a cast across the hierarchy searches it anew
// every time, and layout and the pointer ask it of every widget in every step.
template <class T>
T* CrossCast(Component* component) {
    static std::unordered_map<const std::type_info*, bool> isKindOf; // By the most derived type.
    const auto [entry, isNew] = isKindOf.try_emplace(&typeid(*component), false);
    if (isNew)
        entry->second = dynamic_cast<T*>(component) != nullptr;
    return entry->second ? dynamic_cast<T*>(component) : nullptr;
}
