#pragma once

#include "core/extensions/Motion.h"

class Camera;
class Canvas;

namespace Qeld::CameraExt {

// From the camera's own axes to the world's.
Motion::Direction RotateDirection(const Camera& camera, Vec3 direction);

} // namespace Qeld::CameraExt

namespace Qeld::CanvasExt {

// Relative to the canvas's centre, in its layout units. Without a camera, the main one; without that, the centre.
Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPos, const Camera* camera = nullptr);

} // namespace Qeld::CanvasExt

namespace CameraExt = Qeld::CameraExt;
namespace CanvasExt = Qeld::CanvasExt;
