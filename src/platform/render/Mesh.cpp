/*
 * Packs normals and texture coordinates for MeshVertex, fits a mesh's box and bakes one placed
 * mesh into another. Append unpacks each normal, turns it and packs it again, so every pass
 * through it rounds once more. A caller that builds a mesh from several appends runs FitBounds
 * once after the last.
 */
#include "platform/render/Mesh.h"

#include <glm/gtc/packing.hpp>

namespace {

constexpr float normalSteps = 511; // The largest of a signed ten-bit number.

// The mask cuts the sign bits above the ten, which would otherwise spill into the neighbouring
// axes: -1 becomes -511, stored as 0x201.
uint32_t PackAxis(float value, int shift) {
    const auto steps = static_cast<int32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * normalSteps));
    return (static_cast<uint32_t>(steps) & 0x3FFu) << shift;
}

float UnpackAxis(uint32_t bits, int shift) {
    // Shifted up to the top and back, so that the sign spreads.
    const auto steps = static_cast<int32_t>(bits << (22 - shift)) >> 22;
    // Ten bits can also hold -512, which would come out just below -1.
    return std::max(static_cast<float>(steps) / normalSteps, -1.0f);
}

} // namespace

PackedNormal::PackedNormal(Vec3 normal)
    : bits(PackAxis(normal.x, 0) | PackAxis(normal.y, 10) | PackAxis(normal.z, 20)) {}

Vec3 PackedNormal::Unpacked() const {
    return {UnpackAxis(bits, 0), UnpackAxis(bits, 10), UnpackAxis(bits, 20)};
}

PackedUv::PackedUv(Vec2 uv) : u(glm::packHalf1x16(uv.x)), v(glm::packHalf1x16(uv.y)) {}

Vec2 PackedUv::Unpacked() const {
    return {glm::unpackHalf1x16(u), glm::unpackHalf1x16(v)};
}

void Mesh::FitBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vec3 low = vertices.front().position, high = low;
    for (const MeshVertex& vertex : vertices) {
        low = Min(low, vertex.position);
        high = Max(high, vertex.position);
    }
    bounds = Bounds::FromCorners(low, high);
}

void Mesh::Append(const Mesh& other, const Placement& placement) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const Vec3 scale = placement.scale;
    // An axis flattened to scale 0 adds nothing to the normal, instead of dividing by zero.
    const auto unscale = [](float value, float by) { return by == 0 ? 0 : value / by; };
    for (MeshVertex vertex : other.vertices) {
        vertex.position = placement.ToOuter(vertex.position);
        // Normals take the inverse scale, so that they stay square to stretched faces.
        const Vec3 normal = vertex.normal.Unpacked();
        vertex.normal = (placement.rotation *
                         Vec3{unscale(normal.x, scale.x), unscale(normal.y, scale.y), unscale(normal.z, scale.z)})
                            .Normalized();
        vertices.push_back(vertex);
    }
    // A mirror turns the triangles inside out unless their corners swap.
    const bool mirrors = scale.x * scale.y * scale.z < 0;
    // Indices shift past the vertices already here. With a scale of (-1, 1, 1), corners 0, 1, 2 go
    // in as 0, 2, 1.
    for (size_t corner = 0; corner + 2 < other.indices.size(); corner += 3) {
        indices.push_back(first + other.indices[corner]);
        indices.push_back(first + other.indices[corner + (mirrors ? 2 : 1)]);
        indices.push_back(first + other.indices[corner + (mirrors ? 1 : 2)]);
    }
}
