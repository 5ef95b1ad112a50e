/*
 * Projects a world point through a camera and scales the result to the canvas's size, measured
 * from its centre.
 */
#include "core/extensions/CameraExt.h"

#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"

namespace Qeld::CanvasExt {

Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPos, const Camera* camera) {
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return {};
    const Vec3 viewport = camera->WorldToViewport(worldPos);
    const Vec2 size = canvas.Rectangle().Size();
    // Viewport 0.5 is the centre: on a width of 800, 0.75 gives 600 - 400 = 200.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

} // namespace Qeld::CanvasExt
