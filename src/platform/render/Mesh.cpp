#include "platform/render/Mesh.h"

void Mesh::FitBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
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
    const auto unscale = [](float value, float by) { return by == 0 ? 0 : value / by; };
    for (MeshVertex vertex : other.vertices) {
        vertex.position = placement.ToOuter(vertex.position);
        // Normals take the inverse scale, so that they stay square to stretched faces.
        const Vec3 normal = vertex.normal;
        vertex.normal = (placement.rotation *
                         Vec3{unscale(normal.x, scale.x), unscale(normal.y, scale.y), unscale(normal.z, scale.z)})
                            .Normalized();
        vertices.push_back(vertex);
    }
    // A mirror turns the triangles inside out unless their corners swap.
    const bool mirrors = scale.x * scale.y * scale.z < 0;
    for (size_t corner = 0; corner + 2 < other.indices.size(); corner += 3) {
        indices.push_back(first + other.indices[corner]);
        indices.push_back(first + other.indices[corner + (mirrors ? 2 : 1)]);
        indices.push_back(first + other.indices[corner + (mirrors ? 1 : 2)]);
    }
}
