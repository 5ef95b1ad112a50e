#pragma once

#include <cmath>

namespace Qeld::MathExt {

inline constexpr float FloatTolerance = 1e-6f;

inline bool IsAboutEqualTo(float value, float other) {
    return std::abs(value - other) <= FloatTolerance;
}

// Both ends count.
inline bool IsInRange(float min, float max, float val) {
    return min <= val && val <= max;
}

// With `min` above `max`, values below `min` give `min` and all others `max`.
template <class T>
T Clamp(const T& val, const T& min, const T& max) {
    if (val < min)
        return min;
    if (!(max < val))
        return val;
    return max;
}

} // namespace Qeld::MathExt

namespace MathExt = Qeld::MathExt;
