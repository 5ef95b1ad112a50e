/*
 * Builds a debug box as four front corners held as offsets from its centre.
 */
#include "core/extensions/DebugDraw.h"

namespace Qeld::DebugDraw {

Box::Box(Vec3 origin, Vec3 h)
    : localFrontTopLeft{-h.x, h.y, -h.z},
      localFrontTopRight{h.x, h.y, -h.z},
      localFrontBottomLeft{-h.x, -h.y, -h.z},
      localFrontBottomRight{h.x, -h.y, -h.z},
      origin(origin) {}

Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation) : Box(origin, halfExtents) {
    Rotate(orientation);
}

void Box::Rotate(Quat orientation) {
    // The pivot is zero because the corners are offsets, so `origin` stays put and repeated calls
    // add up.
    for (Vec3* corner : {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight})
        *corner = RotatePointAroundPivot(*corner, Vec3::zero, orientation);
}

} // namespace Qeld::DebugDraw
