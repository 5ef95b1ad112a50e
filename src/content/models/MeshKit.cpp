/*
 * Turns loose triangles into finished solids and edits faces that are already in a mesh. New faces
 * arrive through Add without a normal; Settle then moves them into place, decides which way they
 * face and works out their normals, in that order. The edits start at a given triangle and run to
 * the end of the mesh, so whatever is to be edited must be the last thing added. The order of a
 * triangle's indices decides its outward side, and normals are derived from that order.
 */
#include "content/models/MeshKit.h"

#include "content/models/MeshFaces.h"

namespace {

std::array<Vec3, 3> Corners(const Mesh& mesh, int triangle) {
    const auto at = [&](int corner) { return mesh.vertices[mesh.indices[triangle * 3 + corner]].position; };
    return {at(0), at(1), at(2)};
}

void TurnOver(Mesh& mesh, int triangle) {
    // Swapping two indices reverses the winding but leaves the stored normals as they were, so
    // FlatNormals has to run afterwards.
    std::swap(mesh.indices[triangle * 3 + 1], mesh.indices[triangle * 3 + 2]);
}

// Each vertex of the faces once, though the kit never shares one between faces anyway.
template <class Change>
void ForEachVertex(Mesh& mesh, int from, const Change& change) {
    // Without these marks a vertex named by two indices would be moved or darkened twice. They are
    // sized once, so `change` must not add vertices.
    std::vector<bool> done(mesh.vertices.size());
    for (size_t index = static_cast<size_t>(from) * 3; index < mesh.indices.size(); ++index)
        if (!done[mesh.indices[index]]) {
            done[mesh.indices[index]] = true;
            change(mesh.vertices[mesh.indices[index]]);
        }
}

} // namespace

namespace MeshFaces {

void Add(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : {a, b, c}) {
        mesh.vertices.push_back({.position = corner,
                                 .color = paint.color,
                                 .paletteEntry = paint.paletteEntry,
                                 .glow = paint.glow,
                                 .hinge = paint.hinge});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

void Settle(Mesh& mesh, int from, const Placement& at) {
    ForEachVertex(mesh, from, [&](MeshVertex& vertex) { vertex.position = at.ToOuter(vertex.position); });
    // Tested after placing, because a placement that mirrors flips the sign. The sum speaks for
    // all the faces together, so settle one solid at a time.
    if (EnclosedVolume(mesh, from) < 0)
        for (int triangle = from; triangle < mesh.TriangleCount(); ++triangle)
            TurnOver(mesh, triangle);
    FlatNormals(mesh, from);
}

void FlatNormals(Mesh& mesh, int from) {
    for (int triangle = from; triangle < mesh.TriangleCount(); ++triangle) {
        const auto [a, b, c] = Corners(mesh, triangle);
        // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1): a face looks toward the side from which
        // its corners run counter-clockwise.
        const Vec3 normal = Cross(b - a, c - a).Normalized();
        for (int corner = 0; corner < 3; ++corner)
            mesh.vertices[mesh.indices[triangle * 3 + corner]].normal = normal;
    }
}

} // namespace MeshFaces

void MirrorX(Mesh& mesh, int from) {
    // Fixed before the loop, which appends triangles itself and would otherwise go on to mirror
    // its own copies.
    const int end = mesh.TriangleCount();
    for (int triangle = from; triangle < end; ++triangle) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        // Reflecting turns a face over, so two of its corners swap to keep it facing outward.
        for (const int corner : {0, 2, 1}) {
            MeshVertex vertex = mesh.vertices[mesh.indices[triangle * 3 + corner]];
            vertex.position.x = -vertex.position.x;
            mesh.vertices.push_back(vertex);
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
    }
    MeshFaces::FlatNormals(mesh, end);
}

void Repaint(Mesh& mesh, int from, const PaintRule& paintOf) {
    for (int triangle = from; triangle < mesh.TriangleCount(); ++triangle) {
        const auto [a, b, c] = Corners(mesh, triangle);
        const auto paint = paintOf((a + b + c) / 3, Cross(b - a, c - a).Normalized());
        if (!paint)
            continue;
        for (int corner = 0; corner < 3; ++corner) {
            MeshVertex& vertex = mesh.vertices[mesh.indices[triangle * 3 + corner]];
            // All four fields are replaced, so a paint that sets only a colour also puts palette
            // entry, glow and hinge back to 0.
            vertex.color = paint->color;
            vertex.paletteEntry = paint->paletteEntry;
            vertex.glow = paint->glow;
            vertex.hinge = paint->hinge;
        }
    }
}

void Shade(Mesh& mesh, int from, float factor) {
    ForEachVertex(mesh, from, [&](MeshVertex& vertex) { vertex.color = vertex.color.ToColor().Shaded(factor); });
}

void Place(Mesh& mesh, const Mesh& part, const Placement& at) {
    const int from = mesh.TriangleCount();
    mesh.Append(part, at); // Which keeps a mirrored part facing outward.
    MeshFaces::FlatNormals(mesh, from);
}

float EnclosedVolume(const Mesh& mesh, int from) {
    // Each face and the origin make a tetrahedron; their signed volumes add up to the space inside.
    double volume = 0;
    for (int triangle = from; triangle < mesh.TriangleCount(); ++triangle) {
        const auto [a, b, c] = Corners(mesh, triangle);
        // Six times the tetrahedron's volume, hence the division at the end. Corners (1,0,0),
        // (0,1,0), (0,0,1) add 1, which is a volume of 1/6.
        volume += Dot(a, Cross(b, c));
    }
    return static_cast<float>(volume / 6);
}

std::shared_ptr<Material> PaletteMaterial(std::string name, const Palette& palette) {
    auto material = std::make_shared<Material>(Material{.name = std::move(name)});
    material->palette = palette;
    material->palette[0] = Color::white;
    return material;
}
