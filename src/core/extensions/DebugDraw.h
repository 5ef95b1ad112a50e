#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quat.h"

// Boxes drawn with the developer's debug lines.
namespace Qeld::DebugDraw {

// Four front corners around an origin; the back ones are the front ones mirrored through it. The front faces -z.
struct Box {
    Vec3 localFrontTopLeft, localFrontTopRight, localFrontBottomLeft, localFrontBottomRight;

    Box(Vec3 origin, Vec3 halfExtents);
    Box(Vec3 origin, Vec3 halfExtents, Quat orientation);

    Vec3 Origin() const { return origin; }
    Vec3 LocalBackTopLeft() const { return -localFrontBottomRight; }
    Vec3 LocalBackTopRight() const { return -localFrontBottomLeft; }
    Vec3 LocalBackBottomLeft() const { return -localFrontTopRight; }
    Vec3 LocalBackBottomRight() const { return -localFrontTopLeft; }

    Vec3 FrontTopLeft() const { return localFrontTopLeft + origin; }
    Vec3 FrontTopRight() const { return localFrontTopRight + origin; }
    Vec3 FrontBottomLeft() const { return localFrontBottomLeft + origin; }
    Vec3 FrontBottomRight() const { return localFrontBottomRight + origin; }
    Vec3 BackTopLeft() const { return LocalBackTopLeft() + origin; }
    Vec3 BackTopRight() const { return LocalBackTopRight() + origin; }
    Vec3 BackBottomLeft() const { return LocalBackBottomLeft() + origin; }
    Vec3 BackBottomRight() const { return LocalBackBottomRight() + origin; }

    // Turns the front corners about the origin.
    void Rotate(Quat orientation);

private:
    Vec3 origin;
};

constexpr Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation * (point - pivot);
}

// Its twelve edges, all in one colour, for the seconds given.
void DrawBox(const Box& box, Color color, float duration);
void BoxOverlap(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color, float duration);

} // namespace Qeld::DebugDraw

namespace DebugDraw = Qeld::DebugDraw;
