/*
 * Records an object's path as timed points and draws it as strips that lie level on a surface or
 * turn towards the camera. The late frame drops expired points from the front and adds new ones at
 * the back; drawing walks them from newest to oldest. Both rely on `wasEmitting` to tell a ribbon
 * still being fed from one that has ended, and on `startsRibbon` to keep ribbons apart.
 */
#include "platform/render/Trail.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

// Forgetting the points keeps a later start from being joined to the old path.
void Trail::OnDisable() {
    points.clear();
    wasEmitting = false;
    DrawSource::OnDisable();
}

Trail::Point Trail::Head() const {
    Point head{.position = Object().Position(), .time = Time::Now()};
    if (surfaceHeight)
        head.position.y = *surfaceHeight;
    if (!points.empty())
        head.travelled = points.back().travelled + Distance(points.back().position, head.position);
    return head;
}

void Trail::OnLateFrame() {
    const double now = Time::Now();
    while (!points.empty() && now - points.front().time > lifetime)
        points.pop_front();
    // Expiry comes before this test, so a ribbon that is no longer fed still shrinks away.
    if (!isEmitting) {
        wasEmitting = false;
        return;
    }
    Point head = Head();
    if (points.empty() || !wasEmitting) {
        head.startsRibbon = true;
        points.push_back(head);
    } else if (const float step = Distance(points.back().position, head.position); step > breakDistance) {
        head.startsRibbon = true; // A jump: the ribbon starts again from here.
        // The jump's length is not counted, so the texture goes on from where it was.
        head.travelled = points.back().travelled;
        points.push_back(head);
    } else if (step >= pointSpacing) {
        points.push_back(head);
    }
    wasEmitting = true;
}

void Trail::Draw(DrawList& list, const CameraView& view) {
    if (points.empty())
        return;
    const double now = Time::Now();
    // Newest first, starting at the object itself while it still leaves a ribbon.
    std::vector<Point> path(points.rbegin(), points.rend());
    // Moves shorter than `pointSpacing` store nothing, so the live head closes that gap. Without
    // `wasEmitting` the newest point may belong to an ended ribbon.
    if (isEmitting && wasEmitting) {
        const Point head = Head();
        if (Distance(head.position, path.front().position) <= breakDistance)
            path.insert(path.begin(), head);
    }

    const Color tint = material ? material->color : Color::white;
    const DrawList::Style style{.texture = material ? material->texture.get() : nullptr,
                                .blend = material && material->blend != Blend::Opaque ? material->blend
                                                                                      : Blend::Transparent};
    const float textureRepeat = std::max(textureLength * widthMultiplier, 1e-3f);
    std::vector<DrawVertex> edges;
    const auto flush = [&] {
        list.AddStrip(style, edges);
        edges.clear();
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const Point& point = path[i];
        const Vec3 before = i > 0 ? path[i - 1].position : point.position;
        const Vec3 after = i + 1 < path.size() && !point.startsRibbon ? path[i + 1].position : point.position;
        Vec3 along = before - after;
        // Neighbours at the same spot give no direction.
        if (along.SqrLength() < 1e-8f)
            along = i + 1 < path.size() ? point.position - path[i + 1].position : Vec3::forward;
        const Vec3 facing = surfaceHeight ? Vec3::up : view.position - point.position;
        // The cross product is zero where the path runs straight along `facing`.
        Vec3 side = Cross(facing, along).Normalized();
        if (side == Vec3::zero)
            side = Vec3::right;
        // With a lifetime of 2, a point aged 0.5 gives 0.25, a quarter of the way to the end width
        // and colour.
        const float age = Clamp01(static_cast<float>((now - point.time) / std::max(lifetime, 1e-3f)));
        const float width = Lerp(startWidth, endWidth, age) * widthMultiplier;
        const Pixel color = Lerp(startColor, endColor, age) * tint;
        const float v = point.travelled / textureRepeat;
        edges.push_back({point.position - side * (width / 2), {0, v}, color});
        edges.push_back({point.position + side * (width / 2), {1, v}, color});
        if (point.startsRibbon)
            flush(); // What came before a jump belongs to another ribbon.
    }
    flush();
}
