#pragma once

#include "platform/math/Placement.h"
#include "platform/render/CameraView.h"

#include <glm/mat4x4.hpp>

// The matrices that the shaders take.
namespace Projection {

glm::mat4 Model(const Placement& placement);
// World space to the view's clip space. View space is the camera's own: x right, y up, z ahead.
glm::mat4 View(const CameraView& view);
// Pixels from the bottom left, and depths from `near` to `far` away from the viewer.
glm::mat4 Pixels(Vec2 size, float near = -1, float far = 1);

} // namespace Projection
