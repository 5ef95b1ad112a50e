#pragma once

namespace Qeld::Logical {

// Whether the two share at least one set bit; not whether every bit of rhs is set.
constexpr bool HasFlag(int lhs, int rhs) {
    return (lhs & rhs) != 0;
}

} // namespace Qeld::Logical

namespace Logical = Qeld::Logical;
