/*
 * Plain two-dimensional arithmetic on values, most of it usable in constant expressions. The
 * compound operators go through the simple ones, and the length functions build on SqrLength.
 */
#pragma once

#include "platform/base/Describe.h"
#include "platform/math/Scalar.h"

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies axis by axis, as Rect::PointAt needs; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
    // Compares exactly, so results that differ by rounding are unequal.
    bool operator==(const Vec2&) const = default;

    // Enough for comparing lengths without a square root, as RandomSource does against 1.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // A zero vector stays zero.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
    Vec2 ClampedTo(float maxLength) const { return Length() > maxLength ? Normalized() * maxLength : *this; }
};
DESCRIBE_FIELDS(Vec2, x, y)

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// `t` is held to 0..1, so the result does not run past either end.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
