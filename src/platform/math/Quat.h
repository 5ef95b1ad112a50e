#pragma once

#include "platform/math/Vec3.h"

// A rotation; the default turns nothing. Angles are degrees, clockwise when seen from the tip of the axis.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    // Rolls about z, then pitches about x, then yaws about y.
    static Quat Euler(float pitch, float yaw, float roll);
    static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat AngleAxis(float angle, Vec3 axis);
    // Turns z to `forward`. Gives the default for a zero vector; SceneObject::LookAlong keeps its rotation instead.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up);
    static Quat FromTo(Vec3 from, Vec3 to);

    // Each in 0..360.
    Vec3 EulerAngles() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    // `a * b` applies b first.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    bool operator==(const Quat&) const = default;
};
DESCRIBE_FIELDS(Quat, x, y, z, w)

float Angle(Quat a, Quat b);
// Takes the short way round.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);
