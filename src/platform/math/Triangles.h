#pragma once

#include "platform/math/Placement.h"

#include <array>
#include <span>
#include <vector>

// Bare geometry for colliders and navigation. Which way a triangle faces does not matter.
struct Triangles {
    std::vector<std::array<Vec3, 3>> corners;

    Triangles& Add(Vec3 a, Vec3 b, Vec3 c);
    // The corners go round the edge.
    Triangles& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    // Level, and as large as the x and z of `size`.
    Triangles& AddFloor(Vec3 center, Vec3 size);
    // An upright wall from height `bottom` to `top` along a closed outline, whose own heights are ignored.
    Triangles& AddWall(std::span<const Vec3> outline, float bottom, float top);
    Triangles& Add(const Triangles& other, const Placement& placement = {});
};
