#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Placement.h"
#include "platform/render/Texture.h"

// A unit vector in ten bits to each axis, as the driver reads signed normalised 10:10:10:2: good to a 500th, finer
// than a face's shade can show.
class PackedNormal {
public:
    constexpr PackedNormal() = default;
    PackedNormal(Vec3 normal);
    Vec3 Unpacked() const;
    bool operator==(const PackedNormal&) const = default;

private:
    uint32_t bits = 0;
};

// Texture coordinates in half floats: exact to a 2048th of the texture across its first repeat.
class PackedUv {
public:
    constexpr PackedUv() = default;
    PackedUv(Vec2 uv);
    Vec2 Unpacked() const;
    bool operator==(const PackedUv&) const = default;

private:
    uint16_t u = 0, v = 0;
};

// Packed, since a stage's land alone has hundreds of thousands, in main memory and again in the renderer's copy.
struct MeshVertex {
    Vec3 position;
    PackedNormal normal;
    PackedUv uv;
    Pixel color;
    uint8_t paletteEntry = 0;
    uint8_t glow = 0;  // 255 ignores the light, as a lit window does.
    uint8_t hinge = 0; // 255 follows the hinge all the way.
};
static_assert(sizeof(MeshVertex) == 28);

// Where a mesh gives when its renderer poses it. The spine runs along z.
struct MeshJoints {
    float spineCenter = 0; // The z that stays in place.
    float spineLength = 1; // From there back to the tail's tip.
    Vec3 hingePoint;       // The hinge's axis runs along x through this.
};

// Triangles in main memory, shared by all who draw them. A triangle faces the side from which its corners run
// clockwise, which is where Cross(b - a, c - a) points. The triangles must not change once they have been drawn.
class Mesh final : public Tracked {
public:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds; // Decides whether the mesh is in view.
    MeshJoints joints;
    // Lets the renderer drop the triangles from main memory once it holds its own copy, which is then the only one:
    // for large meshes that nothing else reads, such as a stage's land. The bounds and the count of triangles stay,
    // but a released mesh can no longer be appended to another.
    bool isReleasedOnUpload = false;

    int TriangleCount() const {
        return releasedTriangles > 0 ? releasedTriangles : static_cast<int>(indices.size() / 3);
    }
    void FitBounds();
    // Leaves the bounds alone.
    void Append(const Mesh& other, const Placement& placement);

private:
    friend class GpuStore;
    int releasedTriangles = 0;
};
