/*
 * Places a canvas on the screen or before a camera, keeps its layout current and converts between
 * world points and screen pixels. An overlay canvas lies in pixel coordinates, so its points pass
 * through unchanged; the other kinds depend on ViewingCamera and convert nothing without one.
 * LayOutIfChanged is the cheap way to keep up, laying out only where something changed, and Draw
 * catches up on a layout still asked for. The two share needsLayout, which FitToScreen may raise
 * as well.
 */
#include "platform/widgets/Canvas.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/WidgetPainter.h"
#include "platform/widgets/Widgets.h"

// The smaller ratio makes layoutSize fit whole: 1000 x 500 on a screen of 2000 x 1500 gives min(2,
// 3) = 2, and FitToScreen then makes the canvas 1000 x 750. The lower bound keeps that division
// valid on a screen of size zero.
float Canvas::ScreenScale() {
    const Vec2 screen = Engine::Get<Screen>().Size();
    return std::max(std::min(screen.x / layoutSize.x, screen.y / layoutSize.y), 1e-4f);
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 point) const {
    if (space == CanvasSpace::Overlay)
        return Vec2{point.x, point.y};
    const Camera* viewer = ViewingCamera();
    if (!viewer)
        return std::nullopt;
    const Vec3 screen = viewer->WorldToScreen(point);
    if (screen.z <= 0)
        return std::nullopt;
    return Vec2{screen.x, screen.y};
}

bool Canvas::MaySee(const BoundingSphere& sphere) const {
    if (space == CanvasSpace::Overlay)
        return true;
    const Camera* viewer = ViewingCamera();
    // Without a camera nothing can be ruled out, so the answer is yes.
    return !viewer || viewer->View().Sees(sphere);
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 screenPoint, const Placement& plane) const {
    if (space == CanvasSpace::Overlay)
        return Vec3{screenPoint.x, screenPoint.y, 0};
    const Camera* viewer = ViewingCamera();
    if (!viewer)
        return std::nullopt;
    const CameraView view = viewer->View();
    // The point at depth 1 gives the direction of the ray through the pixel. It is not normalized,
    // so `distance` below counts lengths of `direction`: with the plane's offset along its normal
    // at 10 and `along` at 2, the ray meets it after 5.
    const Vec3 ahead = view.ScreenToWorld({screenPoint.x, screenPoint.y, 1});
    const Vec3 direction = ahead - view.position;
    const Vec3 normal = plane.rotation * Vec3::forward;
    const float along = Dot(direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::abs(along) < 1e-6f)
        return std::nullopt;
    const float distance = Dot(plane.position - view.position, normal) / along;
    // The plane lies behind the viewer along this ray.
    if (distance <= 0)
        return std::nullopt;
    return view.position + direction * distance;
}

void Canvas::LayOut() {
    FitToScreen();
    // Cleared before the pass, so a request raised during it can be told apart. Such a request
    // moves to isUnsettled and brings another layout at the next check, rather than a loop here.
    needsLayout = false;
    Rectangle().LayOut();
    isUnsettled = std::exchange(needsLayout, false);
}

bool Canvas::HasChanged() {
    if (needsLayout || isUnsettled)
        return true;
    // Settling may announce a change of its own.
    return !Rectangle().TrySettle() || needsLayout;
}

void Canvas::LayOutIfChanged() {
    if (HasChanged()) {
        LayOut();
        return;
    }
    // Following the screen or the camera moves the canvas as a whole, and what lies within it stays as it was, unless
    // its own rectangle changed.
    const Rect area = Rectangle().Area();
    FitToScreen();
    if (Rectangle().Area() != area)
        LayOut();
    // HasChanged found no request, so one standing here comes from FitToScreen moving the canvas.
    // With the area unchanged it needs no layout and is dropped.
    needsLayout = false;
}

void Canvas::Draw(DrawList& list, const CameraView& view) {
    // A canvas inside another is drawn with it.
    if (Rectangle().FindCanvas() != this)
        return;
    if (needsLayout)
        LayOut();
    WidgetPainter::PaintCanvas(*this, list);
}

void Canvas::OnEnable() {
    Visual::OnEnable();
    Engine::Get<Widgets>().canvases.emplace_back(this);
    needsLayout = true;
}

void Canvas::OnDisable() {
    Visual::OnDisable();
    // Looked up with Find and tested, so that a canvas can be disabled when there is no Widgets
    // system.
    if (auto* widgets = Engine::Find<Widgets>())
        std::erase(widgets->canvases, Handle<Canvas>(this));
}

Camera* Canvas::ViewingCamera() const {
    return camera ? camera.Get() : Camera::Main();
}

void Canvas::FitToScreen() {
    // Only an outermost canvas of the screen places itself.
    const SceneObject* parent = Object().Parent();
    if (space == CanvasSpace::World || (parent && Rectangle().FindCanvas() != this))
        return;
    const Vec2 screen = Engine::Get<Screen>().Size();
    const float scale = ScreenScale();
    WidgetRect& rect = Rectangle();
    if (rect.AnchorMin() != Anchor::center || rect.AnchorMax() != Anchor::center || rect.Pivot() != Anchor::center)
        rect.SetAnchors(Anchor::center, Anchor::center).SetPivot(Anchor::center);
    rect.SetSizeDelta(screen / scale);

    // The middle of the screen in pixels, with one layout unit spanning `scale` pixels. A camera
    // canvas keeps this placement while it has no camera.
    Placement placement{.position = {screen.x / 2, screen.y / 2, 0}, .scale = Vec3::one * scale};
    if (space == CanvasSpace::Camera) {
        if (const Camera* viewer = ViewingCamera()) {
            const CameraView view = viewer->View();
            // World units a pixel at the plane's distance.
            const float unitsPerPixel = 2 * view.spread.y * planeDistance / std::max(view.pixelSize.y, 1.0f);
            // With spread.y 0.5, planeDistance 10 and 1000 pixels of height, a pixel is 2 * 0.5 *
            // 10 / 1000 = 0.01 world units, so a scale of 2 becomes 0.02.
            placement = {.position = view.position + view.rotation * Vec3{0, 0, planeDistance},
                         .rotation = view.rotation,
                         .scale = Vec3::one * (scale * unitsPerPixel)};
        }
    }
    // So far the placement is in world terms; under a parent it has to be expressed relative to
    // it.
    if (parent)
        placement = parent->WorldPlacement().ToInner(placement);
    if (Object().LocalPlacement() != placement)
        Object().SetLocalPlacement(placement);
    // With no rectangle above, the anchored position is the local one.
    rect.SetAnchoredPosition({placement.position.x, placement.position.y});
}
