/*
 * Three-dimensional arithmetic on values, with the named directions that the rotations and shapes
 * are built on. Cross, Dot and Length carry the rest: Angle combines all three, and MoveTowards
 * steps along a normalised difference. Normalized answers zero for very short vectors, which
 * callers test for to catch directions that do not exist.
 */
#pragma once

#include "platform/base/Describe.h"
#include "platform/math/Scalar.h"

// Space is left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, because a struct cannot hold constants of its own type before it is
    // complete; the values follow below it.
    static const Vec3 zero, one, right, up, forward;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    // Multiplies axis by axis, which is how Placement applies its scale.
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Vec3 operator*(float factor, Vec3 v) { return v * factor; }
    bool operator==(const Vec3&) const = default;

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // A zero vector stays zero.
    Vec3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec3{}; }
    Vec3 ClampedTo(float maxLength) const { return Length() > maxLength ? Normalized() * maxLength : *this; }
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }
    // False if an axis is infinite or not a number; BakedNavigation::Nearest refuses such
    // positions.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};
DESCRIBE_FIELDS(Vec3, x, y, z)

inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1};
inline constexpr Vec3 Vec3::right{1, 0, 0}, Vec3::up{0, 1, 0}, Vec3::forward{0, 0, 1};

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Swapping the arguments flips the result: up with forward gives right, forward with up gives its
// opposite. Parallel vectors give zero.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    // Within one step it returns `to` itself, so repeated steps arrive exactly instead of swinging
    // around the target.
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

// In degrees, 0..180; 0 when either vector is zero.
inline float Angle(Vec3 a, Vec3 b) {
    // Both arguments grow with the product of the lengths, so the vectors need not be normalised:
    // right against up gives atan2(1, 0), or 90 degrees.
    return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b) + 0.0f)); // Adding 0 turns -0 into 0.
}

// "(1.0, 2.5, -3.0)"
template <>
struct fmt::formatter<Vec3> : fmt::formatter<std::string_view> {
    // The inherited parsing accepts text options such as a width, but they have no effect here.
    auto format(Vec3 v, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
    }
};
