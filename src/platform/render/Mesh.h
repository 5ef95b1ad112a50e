#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Placement.h"
#include "platform/render/Texture.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    uint8_t paletteEntry = 0;
    uint8_t glow = 0;  // 255 ignores the light, as a lit window does.
    uint8_t hinge = 0; // 255 follows the hinge all the way.
};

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
