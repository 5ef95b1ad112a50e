/*
 * Converts points between world, viewport and screen, and tests spheres against the view.
 * Everything passes through camera space, where z is the distance ahead and `spread` times z is
 * half the visible extent.
 */
#include "platform/render/CameraView.h"

CameraView CameraView::Perspective(Vec3 position, Quat rotation, float fieldOfView, Vec2 pixelSize) {
    const float up = std::tan(Radians(fieldOfView) / 2);
    const float aspect = pixelSize.y > 0 ? pixelSize.x / pixelSize.y : 1;
    return {.position = position, .rotation = rotation, .spread = {up * aspect, up}, .pixelSize = pixelSize};
}

Vec3 CameraView::WorldToViewport(Vec3 point) const {
    const Vec3 local = rotation.Inverse() * (point - position);
    // Behind the camera the sides swap, as they do in the picture's own projection.
    const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    // With a spread of 1, a point 5 to the right and 10 ahead lands at 0.75; ViewportToWorld turns
    // 0.75 at depth 10 back into 5.
    return {0.5f + 0.5f * local.x / (depth * spread.x), 0.5f + 0.5f * local.y / (depth * spread.y), local.z};
}

Vec3 CameraView::ViewportToWorld(Vec3 point) const {
    const Vec3 local{(point.x * 2 - 1) * spread.x * point.z, (point.y * 2 - 1) * spread.y * point.z, point.z};
    return position + rotation * local;
}

Vec3 CameraView::WorldToScreen(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    return {viewport.x * pixelSize.x, viewport.y * pixelSize.y, viewport.z};
}

Vec3 CameraView::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({point.x / pixelSize.x, point.y / pixelSize.y, point.z});
}

bool CameraView::Sees(const BoundingSphere& sphere) const {
    const Vec3 local = rotation.Inverse() * (sphere.center - position);
    if (local.z + sphere.radius < nearClip || local.z - sphere.radius > farClip)
        return false;
    // Distances to the four side planes, each of which passes through the eye.
    const auto outside = [&](float across, float halfSpread) {
        const float length = std::sqrt(1 + halfSpread * halfSpread);
        // The absolute value covers both opposite planes at once. With halfSpread 1, a center 12
        // across and 10 ahead is 2 / 1.41, about 1.41, outside: radius 1 is hidden, radius 2 is
        // seen.
        return (std::abs(across) - halfSpread * local.z) / length > sphere.radius;
    };
    return !outside(local.x, spread.x) && !outside(local.y, spread.y);
}
