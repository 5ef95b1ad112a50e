#pragma once

#include <fmt/format.h>

namespace Qeld {

// The one value of a type that carries nothing: what an action returns when it has to return something.
struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace Qeld

template <>
struct fmt::formatter<Qeld::Unit> : fmt::formatter<std::string_view> {
    auto format(Qeld::Unit, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format("()", context);
    }
};
