/*
 * Keeps the running cameras in a shared list, which enabling and disabling maintain, and builds
 * the CameraView that the projection helpers work with.
 */
#include "platform/render/Camera.h"

#include "platform/base/Resettable.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float layoutAspect = 9.0f / 16;

Resettable<std::vector<Camera*>> running; // In the order in which they started running.

} // namespace

Camera* Camera::Main() {
    // Searched from the back, so the newest wins and disabling it brings back the one before.
    for (auto camera = running->rbegin(); camera != running->rend(); ++camera)
        if ((*camera)->Object().tag == mainTag)
            return *camera;
    return nullptr;
}

CameraView Camera::View() const {
    return View(Engine::Get<Screen>().Size());
}

CameraView Camera::View(Vec2 pixelSize) const {
    const float aspect = pixelSize.y > 0 ? pixelSize.x / pixelSize.y : layoutAspect;
    const float tallUp = std::tan(Radians(fieldOfView) / 2);
    float up = tallUp;
    // At aspect 0.5 `up` grows by 0.5625 / 0.5 = 1.125, which leaves up * aspect unchanged. At
    // 1.125, twice the layout's, a wideZoom of 0.25 shrinks it to 0.5^0.25, about 0.84.
    if (aspect < layoutAspect)
        up = tallUp * layoutAspect / aspect; // Keeps the width of the 9:16 view.
    else
        up = tallUp * std::pow(layoutAspect / aspect, wideZoom);
    const Placement& placement = Object().WorldPlacement();
    return {.position = placement.position,
            .rotation = placement.rotation,
            .spread = {up * aspect, up},
            .pixelSize = pixelSize,
            .nearClip = nearClip,
            .farClip = farClip};
}

void Camera::OnEnable() {
    running->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*running, this);
}
