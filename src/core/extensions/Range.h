#pragma once

#include "platform/base/Describe.h"
#include "platform/math/Random.h"

namespace Qeld {

// An interval of floats, as an editor sets it. Nothing keeps `min` below `max`.
struct Range {
    float min = 0;
    float max = 0;

    float Volume() const { return max - min; }
};
DESCRIBE_FIELDS(Range, min, max)

namespace RangeExt {

// Both ends count.
inline bool IsInRange(const Range& r, float amount) {
    return r.min <= amount && amount <= r.max;
}

inline Range Shift(const Range& r, float amount) {
    return {r.min + amount, r.max + amount};
}

// From the game's random source, both ends included.
inline float Random(const Range& r) {
    return GameRandom().Float(r.min, r.max);
}

} // namespace RangeExt

} // namespace Qeld

namespace RangeExt = Qeld::RangeExt;
