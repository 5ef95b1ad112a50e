/*
 * Collects loose triangles; the larger shapes are broken down until the three-corner Add stores
 * them, and returning the list itself lets calls be chained.
 */
#include "platform/math/Triangles.h"

Triangles& Triangles::Add(Vec3 a, Vec3 b, Vec3 c) {
    corners.push_back({a, b, c});
    return *this;
}

Triangles& Triangles::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Split along the diagonal from a to c, so corners given out of order would leave a fold or a
    // gap.
    return Add(a, b, c).Add(a, c, d);
}

Triangles& Triangles::AddFloor(Vec3 center, Vec3 size) {
    const Vec3 across = Vec3::right * size.x / 2, along = Vec3::forward * size.z / 2;
    return AddQuad(center - across - along, center - across + along, center + across + along, center + across - along);
}

Triangles& Triangles::AddWall(std::span<const Vec3> outline, float bottom, float top) {
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first: three points make three quads, or six
        // triangles.
        const Vec3 from = outline[i], to = outline[(i + 1) % outline.size()];
        AddQuad(from.WithY(bottom), from.WithY(top), to.WithY(top), to.WithY(bottom));
    }
    return *this;
}

Triangles& Triangles::Add(const Triangles& other, const Placement& placement) {
    for (const auto& [a, b, c] : other.corners)
        Add(placement.ToOuter(a), placement.ToOuter(b), placement.ToOuter(c));
    return *this;
}
