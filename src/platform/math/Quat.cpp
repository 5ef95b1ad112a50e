/*
 * Builds rotations from angles, axes and directions, reads angles back out of them, and blends or
 * steps between them. Euler and FromTo are put together from AngleAxis, and LookRotation falls
 * back on FromTo where its two directions give no frame. Matrix conversion, normalising and
 * blending go through glm, with ToGlm and FromGlm at the border.
 */
#include "platform/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// glm's constructor takes w first, while Quat keeps it last, so a plain member by member copy
// would scramble the rotation.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical, a cross product with up would shrink towards zero, so forward takes its
    // place: straight up gives (-1, 0, 0).
    return Cross(std::abs(direction.y) < 0.9f ? Vec3::up : Vec3::forward, direction).Normalized();
}

} // namespace

Quat Quat::Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Vec3::up) * AngleAxis(pitch, Vec3::right) * AngleAxis(roll, Vec3::forward);
}

Quat Quat::AngleAxis(float angle, Vec3 axis) {
    axis = axis.Normalized();
    if (angle == 0 || axis == Vec3::zero)
        return {};
    // A quaternion holds half the angle: 90 degrees about up becomes about (0, 0.707, 0, 0.707).
    const float half = Radians(angle) / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = forward.Normalized();
    if (z == Vec3::zero)
        return {};
    const Vec3 x = Cross(up, z).Normalized();
    // No sideways axis exists when `forward` runs along `up` or `up` is zero.
    if (x == Vec3::zero)
        return FromTo(Vec3::forward, z);
    const Vec3 y = Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    // Parallel vectors have no axis of their own. At 0 degrees none is needed, but a half turn
    // needs some perpendicular one.
    return AngleAxis(Angle(from, to), axis == Vec3::zero ? AnyPerpendicular(from.Normalized()) : axis);
}

Vec3 Quat::EulerAngles() const {
    const Vec3 ahead = *this * Vec3::forward, above = *this * Vec3::up, aside = *this * Vec3::right;
    const float level = std::hypot(ahead.x, ahead.z);
    // Pointing straight up or down, yaw and roll are the same turn, which goes to the yaw.
    const bool isVertical = level < 1e-4f;
    const float pitch = std::atan2(-ahead.y, level);
    const float yaw = isVertical ? std::atan2(-aside.z, aside.x) : std::atan2(ahead.x, ahead.z);
    const float roll = isVertical ? 0 : std::atan2(aside.y, above.y);
    // Rounding noise just below zero would otherwise wrap to almost 360.
    const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat Quat::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // q and -q are the same rotation, so dropping the sign of w keeps the result within 0..180.
    return Degrees(2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // Returning `to` itself lands exactly on the target. From 90 degrees apart, a `maxAngle` of 30
    // blends by a third.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}
