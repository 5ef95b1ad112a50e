#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"

struct BoundingSphere {
    Vec3 center;
    float radius = 0;
};

// What a camera sees at one moment. The viewport runs from (0, 0) at the bottom left to (1, 1); the z of a viewport
// or screen point is its distance ahead of the camera, negative behind it.
struct CameraView {
    Vec3 position;
    Quat rotation;
    Vec2 spread{1, 1}; // Half the width and height in view, one unit ahead.
    Vec2 pixelSize{1, 1};
    float nearClip = 2, farClip = 4000;

    // `fieldOfView` is the vertical angle.
    static CameraView Perspective(Vec3 position, Quat rotation, float fieldOfView, Vec2 pixelSize);

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    // May say yes for a sphere just outside a corner.
    bool Sees(const BoundingSphere& sphere) const;
};
