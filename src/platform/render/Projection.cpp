/*
 * Builds the matrices that take a model to the world, the world to a camera's clip space, and
 * pixels to clip space. In glm the first index is the column.
 */
#include "platform/render/Projection.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

glm::mat4 Rotation(Quat q) {
    // This constructor takes w first.
    return glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
}

} // namespace

namespace Projection {

glm::mat4 Model(const Placement& placement) {
    // Read from right to left: scale, then turn, then move.
    return glm::translate(glm::mat4(1), ToGlm(placement.position)) * Rotation(placement.rotation) *
           glm::scale(glm::mat4(1), ToGlm(placement.scale));
}

glm::mat4 View(const CameraView& view) {
    const glm::mat4 toView = Rotation(view.rotation.Inverse()) * glm::translate(glm::mat4(1), -ToGlm(view.position));
    const float near = view.nearClip, far = view.farClip;
    glm::mat4 projection(0);
    projection[0][0] = 1 / view.spread.x;
    projection[1][1] = 1 / view.spread.y;
    // Puts `near` at -1 and `far` at 1 after the division by w: for 1 and 3, a depth of 3 gives (2
    // * 3 - 3) / 3 = 1.
    projection[2][2] = (far + near) / (far - near);
    projection[2][3] = 1; // The depth ahead becomes w.
    projection[3][2] = -2 * far * near / (far - near);
    return projection * toView;
}

glm::mat4 Pixels(Vec2 size, float near, float far) {
    glm::mat4 projection(1);
    // With a width of 200, x = 0 lands on -1 and x = 200 on 1.
    projection[0][0] = 2 / size.x;
    projection[1][1] = 2 / size.y;
    projection[3][0] = -1;
    projection[3][1] = -1;
    projection[2][2] = 2 / (far - near);
    projection[3][2] = -(far + near) / (far - near);
    return projection;
}

} // namespace Projection
