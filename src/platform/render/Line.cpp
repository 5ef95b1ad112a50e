/*
 * Turns a list of points into a band that faces the camera. Draw brings the points into world
 * space, sets two vertices beside each of them, across both the line and the view, and hands the
 * pairs to AddStrip.
 */
#include "platform/render/Line.h"

#include "platform/scene/SceneObject.h"

void Line::Draw(DrawList& list, const CameraView& view) {
    if (points.size() < 2)
        return;
    const Placement& placement = Object().WorldPlacement();
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const Vec3 point : points)
        world.push_back(isInWorldSpace ? point : placement.ToOuter(point));
    // Two equal points make no loop, so closing takes at least three.
    const bool isClosed = points.size() > 2 && points.front() == points.back();

    const Color tint = material ? material->color : Color::white;
    // An opaque material is blended as transparent, so the alpha of the line's colours still
    // counts.
    DrawList::Style style{.texture = material ? material->texture.get() : nullptr,
                          .blend = material && material->blend != Blend::Opaque ? material->blend : Blend::Transparent};
    std::vector<DrawVertex> edges;
    edges.reserve(world.size() * 2);
    const size_t last = world.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // The way through a corner is the mean of the ways in and out; a closed line carries on past its end.
        const Vec3 before = i > 0 ? world[i - 1] : isClosed ? world[last - 1] : world[i];
        const Vec3 after = i < last ? world[i + 1] : isClosed ? world[1] : world[i];
        const Vec3 along = (after - before).Normalized();
        Vec3 side = Cross(along, view.position - world[i]).Normalized();
        // Where the line runs straight at the camera there is no sideways direction; a fixed one
        // keeps the band from collapsing.
        if (side == Vec3::zero)
            side = Vec3::right;
        // Counts points, not length: of 5 points the second has share 0.25, and a width from 1 to
        // 3 is 1.5 there.
        const float share = static_cast<float>(i) / static_cast<float>(last);
        const float width = Lerp(startWidth, endWidth.value_or(startWidth), share);
        const Pixel color = Lerp(startColor, endColor, share) * tint;
        edges.push_back({world[i] - side * (width / 2), {0, share}, color});
        edges.push_back({world[i] + side * (width / 2), {1, share}, color});
    }
    list.AddStrip(style, edges);
}
