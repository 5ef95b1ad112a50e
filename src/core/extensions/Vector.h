/*
 * Gives vector arithmetic as free functions, so that steps can be nested or passed along as
 * values. Arguments are taken by value, which is why the helpers that assign to a component change
 * their own copy and leave the caller's vector alone.
 */
#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

// Pure functions over vectors, each returning a new one. Normalising anything no longer than 0.00001 gives zero.
namespace Qeld::Vector {

constexpr Vec3 ToVector3XY(Vec2 v) {
    return {v.x, v.y, 0};
}
// The second component becomes z, so a flat x-y pair lies on the ground plane: (3, 4) gives (3, 0,
// 4).
constexpr Vec3 ToVector3XZ(Vec2 v) {
    return {v.x, 0, v.y};
}
constexpr Vec2 ToVector2XY(Vec3 v) {
    return {v.x, v.y};
}
// Drops the height and is the inverse of `ToVector3XZ` for vectors whose y is 0.
constexpr Vec2 ToVector2XZ(Vec3 v) {
    return {v.x, v.z};
}

inline Vec2 Normalize(Vec2 v) {
    return v.Normalized();
}
inline Vec3 Normalize(Vec3 v) {
    return v.Normalized();
}
inline Vec3 Normalized(Vec3 v) {
    return v.Normalized();
}

inline float Magnitude(Vec2 v) {
    return v.Length();
}
inline float Magnitude(Vec3 v) {
    return v.Length();
}

// Saves the square root, so compare it with a squared radius: from (0, 0) to (3, 4) it gives 25,
// not 5.
constexpr float DistSqr(Vec2 v, Vec2 target) {
    return (v - target).SqrLength();
}
constexpr float DistSqr(Vec3 v, Vec3 target) {
    return (v - target).SqrLength();
}
inline float DistanceTo(Vec3 v, Vec3 target) {
    return Distance(v, target);
}

// Both arguments must have the same vector type, or `V` cannot be deduced.
template <class V>
constexpr V Add(V v, V val) {
    return v + val;
}
template <class V>
constexpr V Subtract(V v, V val) {
    return v - val;
}
template <class V>
constexpr V Scale(V v, float val) {
    return v * val;
}

template <class V>
constexpr V AddToX(V v, float val) {
    v.x += val;
    return v;
}
template <class V>
constexpr V AddToY(V v, float val) {
    v.y += val;
    return v;
}
constexpr Vec3 AddToZ(Vec3 v, float val) {
    v.z += val;
    return v;
}
template <class V>
constexpr V SubFromX(V v, float val) {
    v.x -= val;
    return v;
}
template <class V>
constexpr V SubFromY(V v, float val) {
    v.y -= val;
    return v;
}
constexpr Vec3 SubFromZ(Vec3 v, float val) {
    v.z -= val;
    return v;
}
template <class V>
constexpr V ScaleX(V v, float val) {
    v.x *= val;
    return v;
}
template <class V>
constexpr V ScaleY(V v, float val) {
    v.y *= val;
    return v;
}
constexpr Vec3 ScaleZ(Vec3 v, float val) {
    v.z *= val;
    return v;
}
// Replaces the component where `AddToX` adds to it: for (1, 2) and 5 this gives (5, 2), and
// `AddToX` gives (6, 2).
template <class V>
constexpr V WithX(V v, float val) {
    v.x = val;
    return v;
}
template <class V>
constexpr V WithY(V v, float val) {
    v.y = val;
    return v;
}
constexpr Vec3 WithZ(Vec3 v, float val) {
    v.z = val;
    return v;
}

constexpr Vec2 NewV2From(float x) {
    return {x, x};
}
constexpr Vec3 NewV3From(float x) {
    return {x, x, x};
}

} // namespace Qeld::Vector

namespace Vector = Qeld::Vector;
