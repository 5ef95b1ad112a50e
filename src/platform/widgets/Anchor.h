#pragma once

#include "platform/math/Rect.h"

// Points of a rectangle, as fractions of it from its bottom left corner.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace Anchor

// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float leftAndRight, float topAndBottom = 0) {
        return {leftAndRight, leftAndRight, topAndBottom, topAndBottom};
    }

    constexpr bool operator==(const Insets&) const = default;
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Inside(const Rect& outer) const {
        return {outer.min + Vec2{left, bottom}, outer.max - Vec2{right, top}};
    }
};
