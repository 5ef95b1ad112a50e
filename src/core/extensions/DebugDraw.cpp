/*
 * Outlines a box as separate lines handed to the engine's DebugLines. BoxOverlap builds the box
 * from its origin, half extents and orientation and leaves the drawing to DrawBox.
 */
#include "core/extensions/DebugDraw.h"

#include "platform/render/DebugLines.h"
#include "platform/scene/Engine.h"

namespace Qeld::DebugDraw {

void DrawBox(const Box& box, Color color, float duration) {
    DebugLines& lines = Engine::Get<DebugLines>();
    const auto line = [&](Vec3 from, Vec3 to) { lines.Add(from, to, color, duration); };

    // The front face, walked round so that each line starts at the corner where the last one
    // ended.
    line(box.FrontTopLeft(), box.FrontTopRight());
    line(box.FrontTopRight(), box.FrontBottomRight());
    line(box.FrontBottomRight(), box.FrontBottomLeft());
    line(box.FrontBottomLeft(), box.FrontTopLeft());

    line(box.BackTopLeft(), box.BackTopRight());
    line(box.BackTopRight(), box.BackBottomRight());
    line(box.BackBottomRight(), box.BackBottomLeft());
    line(box.BackBottomLeft(), box.BackTopLeft());

    // The edges that join the two faces, each between corners of the same name.
    line(box.FrontTopLeft(), box.BackTopLeft());
    line(box.FrontTopRight(), box.BackTopRight());
    line(box.FrontBottomRight(), box.BackBottomRight());
    line(box.FrontBottomLeft(), box.BackBottomLeft());
}

// Draws only; it does not test what the box overlaps.
void BoxOverlap(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color, float duration) {
    DrawBox(Box(origin, halfExtents, orientation), color, duration);
}

} // namespace Qeld::DebugDraw
