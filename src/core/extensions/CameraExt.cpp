/*
 * Turns a direction by the camera's rotation alone, so the camera's position has no effect.
 */
#include "core/extensions/CameraExt.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Qeld::CameraExt {

Motion::Direction RotateDirection(const Camera& camera, Vec3 direction) {
    return camera.Object().Rotation() * direction;
}

} // namespace Qeld::CameraExt
