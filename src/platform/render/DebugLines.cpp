/*
 * Keeps timed lines in world space and draws each as a thin quad turned toward the eye.
 */
#include "platform/render/DebugLines.h"

#include "platform/scene/Time.h"

namespace {

constexpr float lineWidth = 0.3f; // World units.

} // namespace

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float seconds) {
    if (!isShown)
        return;
    // Clearing here too keeps the list from growing while nothing draws it.
    DropExpired();
    entries.push_back({from, to, color, Time::Now() + seconds});
}

void DebugLines::DropExpired() {
    const double now = Time::Now();
    // The small slack lets a line added with 0 seconds last as long as the clock still shows the
    // same time.
    std::erase_if(entries, [now](const Entry& entry) { return entry.end < now - 1e-6; });
}

void DebugLines::Draw(DrawList& list, const CameraView& view) {
    DropExpired();
    for (const Entry& entry : entries) {
        const Vec3 along = entry.to - entry.from;
        const Vec3 toEye = view.position - (entry.from + entry.to) / 2;
        Vec3 side = Cross(along, toEye).Normalized() * (lineWidth / 2);
        // A line without length, or one pointing straight at the eye, has no sideways direction,
        // so a fixed one is used.
        if (side == Vec3::zero)
            side = Vec3::right * (lineWidth / 2);
        const Pixel color = entry.color;
        list.AddQuad({}, {{{entry.from - side, {}, color},
                           {entry.to - side, {}, color},
                           {entry.to + side, {}, color},
                           {entry.from + side, {}, color}}});
    }
}
