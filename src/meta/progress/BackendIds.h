#pragma once

#include "platform/base/Describe.h"
#include "platform/base/Log.h"

namespace Qeld {

// The value of the game's enumeration that a backend id names, or nothing, with a warning, when it names none: the
// backend may know things that this build of the game does not.
template <DescribedEnum E>
std::optional<E> ParseBackendId(std::string_view id) {
    const std::optional<E> value = ParseEnum<E>(id);
    if (!value)
        LogWarning("The backend's \"{}\" names no {} of the game, so it is skipped", id, TypeName(typeid(E)));
    return value;
}

} // namespace Qeld
