/*
 * Projects the target onto the screen in each late frame and puts the pointer either on the
 * screen's border or over the target itself. OnWake collects the images that ShowImages later
 * switches, while the two effects are switched through their objects. Direction and distance are
 * measured from the ground point the camera looks at, not from the camera, and the projected point
 * then decides between border and marker.
 */
#include "ui/match/hud/UIGuidingArrow.h"

#include "platform/animation/Animator.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/PaintedWidget.h"

#include <cmath>

namespace {

Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

// From `from` to `to` about the world's up axis, in degrees, with the sign of the turn.
float SignedAngleAboutUp(Vec3 from, Vec3 to) {
    // Angle carries no sign, so the cross product supplies it: from (1, 0, 0) to (0, 0, 1) it is
    // (0, -1, 0), which gives -90.
    const float angle = Angle(from, to);
    return Dot(Vec3::up, Cross(from, to)) < 0 ? -angle : angle;
}

} // namespace

void UIGuidingArrow::OnWake() {
    const Screen& screen = Engine::Get<Screen>();
    // The casts matter: in integers a portrait width over height would be 0 and every iPhone would
    // pass. 1125 by 2436 gives 0.46 and passes, 750 by 1334 gives 0.56 and does not.
    isIphoneX = Engine::Get<Device>().Model().find("iPhone") != std::string::npos &&
                static_cast<float>(screen.width) / static_cast<float>(screen.height) <= 0.5f;
    // Must run before anything is hidden below, since inactive objects and disabled images are
    // left out. An image disabled at wake is therefore never switched on by ShowImages.
    pointerRectTransform->Object().VisitTree(Inactive::Skip, [&](SceneObject& object) {
        const bool isEffect = object.IsWithin(*pulseVFX) || object.IsWithin(*appearVFX);
        if (auto* image = object.Find<PaintedWidget>(); image && image->IsEnabled() && !isEffect)
            pointerImages.emplace_back(image);
    });
    ShowImages(false);
    pulseVFX->SetActive(false);
    appearVFX->SetActive(false);
}

Vec3 UIGuidingArrow::GroundPoint(const Camera& camera) {
    const SceneObject& eye = camera.Object();
    // Only the ground layer is tested; a miss yields the world's origin.
    const std::optional<RayHit> hit =
        Physics::CastRay(eye.Position(), eye.Forward(), groundRayLength, MaskOf(groundLayer));
    return WithY(hit ? hit->point : Vec3{}, 0);
}

void UIGuidingArrow::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!target || !camera)
        return;
    const Vec3 eye = camera->Object().Position();
    const Vec3 forward = camera->Object().Forward();
    const Vec3 origin = GroundPoint(*camera);

    Vec3 point = WithY(target->Position(), 0);
    // With forward of length 1, a point 10 units behind the camera has a dot product of -10;
    // taking away -10.1 times forward leaves it 0.1 in front.
    const Vec3 toPoint = point - eye;
    // A point behind the camera is brought just in front of its plane, so that its projection lands on the target's
    // side of the screen instead of mirrored through the middle.
    if (Dot(forward, toPoint.Normalized()) <= 0)
        point = eye + toPoint - forward * Dot(forward, toPoint) * 1.01f;

    const Vec3 heading = (point - origin).Normalized();
    // Flattened so that the camera's downward tilt does not count as part of the turn.
    const Vec3 ahead = WithY(forward, 0).Normalized();
    SceneObject& pointer = pointerRectTransform->Object();
    pointer.SetRotation(Quat::Euler(0, 0, SignedAngleAboutUp(heading, ahead)));

    const Vec3 onScreen = camera->WorldToScreen(point);
    const Vec2 size = Engine::Get<Screen>().Size();
    const bool isOffScreen = onScreen.x <= borderSize || onScreen.y <= borderSize ||
                             onScreen.x >= size.x - borderSize || onScreen.y >= size.y - borderSize;
    // Without a UI camera, screen pixels serve directly as canvas positions.
    const auto toCanvas = [&](Vec3 screenPoint) {
        const Vec3 world = uiCamera ? uiCamera->ScreenToWorld(screenPoint) : screenPoint;
        return Vec3{world.x, world.y, 0};
    };

    if (isOffScreen) {
        ShowImages(true);
        pulseVFX->SetActive(true);
        appearVFX->SetActive(false);
        const float top = isIphoneX ? iPhoneXTopBorderSize : borderSize;
        const Vec3 border{std::clamp(onScreen.x, borderSize, size.x - borderSize),
                          std::clamp(onScreen.y, borderSize, size.y - top), onScreen.z};
        pointer.SetPosition(toCanvas(border));
        // The scale runs backwards, from largest to smallest: at a quarter of maxResizeDistance it
        // has gone a quarter of the way down from maxPointerSize.
        const float size01 = Clamp01(Distance(origin, point) / maxResizeDistance);
        pointer.SetLocalScale(Lerp(maxPointerSize, minPointerSize, size01));
    } else {
        ShowImages(false);
        pulseVFX->SetActive(false);
        appearVFX->SetActive(true);
        if (auto* animator = appearVFX->Find<Animator>())
            animator->Play("Appear");
        pointer.SetPosition(toCanvas(onScreen));
    }
    const Vec3 local = pointer.LocalPosition();
    pointer.SetLocalPosition({local.x, local.y, 0});
    // Comes after the pointer's turn, which would otherwise carry the icon round with it.
    mordaxIcon->Object().SetRotation({});
}

void UIGuidingArrow::ShowImages(bool shown) {
    for (const Handle<PaintedWidget>& image : pointerImages)
        if (image)
            image->SetEnabled(shown);
}
