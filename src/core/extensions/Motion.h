#pragma once

#include "core/extensions/Vector.h"
#include "platform/base/Handle.h"
#include "platform/scene/Routine.h"

#include <fmt/format.h>

#include <functional>
#include <stop_token>
#include <string>

class NavigationAgent;
class SceneObject;

// Positions, directions and sizes with types of their own, and ways to move things on the game's clock.
namespace Qeld::Motion {

// A place in the world.
class Point {
public:
    Point() = default;
    Point(Vec3 value) : value(value) {}
    operator Vec3() const { return value; }
    Vec3 Value() const { return value; }
    std::string ToString() const { return fmt::format("{}", value); }
    bool operator==(const Point&) const = default;

private:
    Vec3 value;
};

// A way to face or go, always of length 1, or zero for no way at all.
class Direction {
public:
    Direction() = default;
    Direction(Vec3 value) : value(value.Normalized()) {}
    operator Vec3() const { return value; }
    Vec3 Value() const { return value; }
    std::string ToString() const { return fmt::format("{}", value); }
    bool operator==(const Direction&) const = default;

private:
    Vec3 value;
};

struct Size2D {
    float Width = 0, Height = 0;

    Size2D() = default;
    Size2D(float width, float height) : Width(width), Height(height) {}
    explicit Size2D(Vec2 v) : Width(v.x), Height(v.y) {}
    Size2D(Vec3 v) : Width(v.x), Height(v.y) {}
    operator Vec2() const { return {Width, Height}; }
    operator Vec3() const { return {Width, Height, 0}; }
    bool operator==(const Size2D&) const = default;
};

struct Size3D {
    float Width = 0, Height = 0, Length = 0;

    Size3D() = default;
    Size3D(float width, float height, float length) : Width(width), Height(height), Length(length) {}
    Size3D(Vec3 v) : Width(v.x), Height(v.y), Length(v.z) {}
    operator Vec3() const { return {Width, Height, Length}; }
    bool operator==(const Size3D&) const = default;
};

// Something that can be sent somewhere.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual bool IsActive() const = 0;
    virtual void SetDestination(Point point) = 0;
    virtual Point ValidatePoint(Point point, float distance) = 0;
    virtual SceneObject& Object() const = 0;
};

// How far a timed move goes on in one frame, in seconds.
using GetDeltaTime = std::function<float()>;

Vec3 Position(const NavigationAgent& agent);
// To the agent's position plus the direction.
void Move(NavigationAgent& agent, Direction direction);
void Move(NavigationAgent& agent, Point point);
// Lets it move where there is a mesh under it, then lets it drive its object.
void EnableAgent(NavigationAgent& agent);
// Stops it driving its object, then stops it where there is a mesh under it.
void DisableAgent(NavigationAgent& agent);

// Blends the object's position from where it is to the target, one step of dt a frame, and ends on the target. With a
// time of 0 or less it jumps at once.
Routine MoveToLinear(GetDeltaTime dt, Handle<SceneObject> trans, Point target, float time);

// Heads straight along the first direction to the target at a steady speed, in world units a second of game time,
// until within 1 unit or no longer closing in, and then snaps onto the target unless cancelled by then.
Routine MoveToCurved(Handle<SceneObject> trans, Handle<SceneObject> target, float speed, std::stop_token cancel = {});

} // namespace Qeld::Motion

namespace Qeld::Vector {

// Zero for two equal points.
inline Motion::Direction DirectionTo(Vec3 origin, Vec3 target) {
    return target - origin;
}

} // namespace Qeld::Vector

template <>
struct fmt::formatter<Qeld::Motion::Point> : fmt::formatter<std::string_view> {
    auto format(const Qeld::Motion::Point& point, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(point.ToString(), context);
    }
};

namespace Motion = Qeld::Motion;
