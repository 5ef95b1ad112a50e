#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

// Not-a-number gives 0, so that an empty range cannot poison a bar or a blend.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Eases 0..1 in and out.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) {
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

// Runs from 0 up to `length` and back again as `value` grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) {
    return Repeat(to - from + 180, 360) - 180;
}

// Truncates toward zero and stops at the ends of the type. Not-a-number gives 0.
inline int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return SaturateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return SaturateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return SaturateToInt(std::ceil(value));
}
