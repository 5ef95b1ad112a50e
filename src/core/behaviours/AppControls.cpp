#include "core/behaviours/AppControls.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Widgets.h"

namespace {

Vec3 PointerPosition() {
    const Vec2 pointer = Engine::Get<Input>().PointerPosition();
    return {pointer.x, pointer.y, 0};
}

} // namespace

void AppControls::LoadNextScene() const {
    Scenes::Load(sceneName);
}

void AppControls::OnFrame() {
    if (!cameraControl)
        return;
    const Input& input = Engine::Get<Input>();
    const Widgets* widgets = Engine::Find<Widgets>();
    // A press that a widget took is the widget's, not a drag.
    if (input.PointerWentDown() && widgets && !widgets->Selected())
        lastPosition = PointerPosition();
    else if (input.PointerWentUp())
        lastPosition = {};
    if (lastPosition != Vec3{})
        RotateCamera();
}

void AppControls::RotateCamera() {
    const Vec3 travel = PointerPosition() - lastPosition;
    const Screen& screen = Engine::Get<Screen>();
    // Turning about an axis through the camera's own position leaves the position where it is.
    camera->SetRotation(Quat::AngleAxis(-(travel.x / static_cast<float>(screen.width)), Object().Up()) *
                        camera->Rotation());
    camera->SetRotation(Quat::AngleAxis(travel.y / static_cast<float>(screen.height), camera->Right()) *
                        camera->Rotation());
    lastPosition = PointerPosition();
}
