/*
 * Collects triangles and models into batches that a painter can go through in order. Quads,
 * patches and strips all end in AddTriangles, which appends to shared vertex and index lists and
 * lets the last batch grow where it can. A batch refers to its triangles by a range of indices, so
 * the lists only grow until Clear empties all three together.
 */
#include "platform/render/DrawList.h"

void DrawList::AddTriangles(const Style& style, std::span<const DrawVertex> added, std::span<const uint32_t> corners) {
    if (corners.empty())
        return;
    // Only the last batch may grow, since joining an earlier one would change the drawing order. A
    // model in between therefore splits two runs of the same style.
    const bool continues = !batches.empty() && !batches.back().model.root && batches.back().style == style;
    if (!continues)
        batches.push_back({.style = style, .firstIndex = static_cast<uint32_t>(indices.size())});
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    // Moves the corners to where the vertices landed: after 4 earlier vertices, 0, 1, 2 become 4,
    // 5, 6.
    for (const uint32_t corner : corners)
        indices.push_back(first + corner);
    batches.back().indexCount += static_cast<uint32_t>(corners.size());
}

void DrawList::AddQuad(const Style& style, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<uint32_t, 6> twoTriangles{0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, twoTriangles);
}

void DrawList::AddPatch(const Style& style, Vec3 center, Vec3 right, Vec3 up, Pixel color, Rect uv) {
    AddQuad(style, {{
                       {center - right - up, uv.min, color},
                       {center - right + up, {uv.min.x, uv.max.y}, color},
                       {center + right + up, uv.max, color},
                       {center + right - up, {uv.max.x, uv.min.y}, color},
                   }});
}

void DrawList::AddStrip(const Style& style, std::span<const DrawVertex> edges) {
    if (edges.size() < 4)
        return;
    std::vector<uint32_t> corners;
    corners.reserve((edges.size() / 2 - 1) * 6);
    // Six edge points give two quads: 0 2 3, 0 3 1 and 2 4 5, 2 5 3. An odd last point is left
    // out, here and in the vertices below.
    for (uint32_t left = 0; left + 3 < edges.size(); left += 2)
        corners.insert(corners.end(), {left, left + 2, left + 3, left, left + 3, left + 1});
    AddTriangles(style, edges.first(edges.size() & ~size_t{1}), corners);
}

void DrawList::AddModel(const Model& model) {
    if (!model.root)
        return;
    // The clip is copied into the style, where batches of triangles carry theirs too.
    batches.push_back(
        {.style = {.clip = model.clip}, .firstIndex = static_cast<uint32_t>(indices.size()), .model = model});
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}
