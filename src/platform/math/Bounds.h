/*
 * Keeps a box as its middle and half its size, and works out the corners from these when asked.
 */
#pragma once

#include "platform/math/Vec3.h"

// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents; // Half the size.

    static constexpr Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2; }
    constexpr Bounds Including(Vec3 point) const { return FromCorners(::Min(Min(), point), ::Max(Max(), point)); }
    // Clamping to the box leaves a point unchanged only if it is inside or on the edge.
    bool Contains(Vec3 point) const { return ::Min(::Max(point, Min()), Max()) == point; }
    bool operator==(const Bounds&) const = default;
};
