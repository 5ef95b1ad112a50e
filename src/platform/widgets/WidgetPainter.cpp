/*
 * Walks a canvas's objects depth first and lets each running painted widget draw itself into a
 * draw list. Paint hands the inherited fade, greying and clip down by value in a Layer, and copies
 * them into the painter's fields just before a widget paints. Quad, Triangles and Model read those
 * fields, so they have meaning only during that call. Quads and triangles come out in world space
 * for a world canvas and in screen pixels for the others.
 */
#include "platform/widgets/WidgetPainter.h"

#include "platform/base/Guarded.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/PaintedWidget.h"

void WidgetPainter::PaintCanvas(Canvas& canvas, DrawList& list) {
    WidgetPainter painter(canvas, list);
    painter.Paint(canvas.Object(), {});
}

Color WidgetPainter::Tinted(Color color) const {
    if (greyed) {
        // Washed out toward a light grey, so that it reads as unavailable without vanishing.
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        // Goes four fifths of the way to the grey: pure red has a grey of 0.3 and becomes 0.44,
        // 0.24, 0.24 before it is shaded.
        color = Lerp(color, Color{grey, grey, grey, color.a}, 0.8f).Shaded(0.85f);
    }
    return color.WithAlpha(color.a * alpha);
}

// Projects one unit of the widget's up axis, so the scales of the widget and the camera both
// count. Gives 1 when either end has no place on the screen.
float WidgetPainter::PixelsPerUnit() const {
    const Vec3 origin = placement.ToOuter(Vec3{}), up = placement.ToOuter(Vec3{0, 1, 0});
    const auto from = canvas.WorldToScreen(origin), to = canvas.WorldToScreen(up);
    return from && to ? Distance(*from, *to) : 1;
}

bool WidgetPainter::MaySee(Rect area) const {
    if (canvas.space == CanvasSpace::Overlay)
        return true;
    const Vec3 center = placement.ToOuter(Vec3{area.Center().x, area.Center().y, 0});
    // Tests a sphere round the area that reaches its farthest corner, which holds however the
    // widget is turned. An area of 6 by 8 at scale 1 gets a radius of 5.
    float radius = 0;
    for (const Vec2 corner : {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}})
        radius = std::max(radius, Distance(center, placement.ToOuter(Vec3{corner.x, corner.y, 0})));
    return canvas.MaySee({center, radius});
}

void WidgetPainter::Quad(const Texture* texture, Rect area, Rect uv, Color top, Color bottom) {
    const Pixel upper = Tinted(top), lower = Tinted(bottom);
    list.AddQuad(Style(texture), {{
                                     {ToOutput({area.min.x, area.min.y, 0}), uv.min, lower},
                                     {ToOutput({area.max.x, area.min.y, 0}), {uv.max.x, uv.min.y}, lower},
                                     {ToOutput({area.max.x, area.max.y, 0}), uv.max, upper},
                                     {ToOutput({area.min.x, area.max.y, 0}), {uv.min.x, uv.max.y}, upper},
                                 }});
}

void WidgetPainter::Triangles(const Texture* texture, std::span<const DrawVertex> vertices,
                              std::span<const uint32_t> corners) {
    // Works on a copy because a widget may keep its mesh and paint it again, as TextWidget does.
    std::vector<DrawVertex> output(vertices.begin(), vertices.end());
    for (DrawVertex& vertex : output) {
        vertex.position = ToOutput(vertex.position);
        vertex.color = Tinted(vertex.color.ToColor());
    }
    list.AddTriangles(Style(texture), output, corners);
}

void WidgetPainter::Model() {
    // Maps the canvas's world to pixels: an overlay's world already is pixels.
    const Placement canvasPlacement = canvas.Object().WorldPlacement();
    const Vec2 screen = Engine::Get<Screen>().Size();
    const Placement pixels{.position = {screen.x / 2, screen.y / 2, 0}, .scale = Vec3::one * Canvas::ScreenScale()};
    // A canvas is scaled alike on every axis, so its inverse is a placement too.
    const Vec3 inverseScale = Vec3::one * (1 / std::max(canvasPlacement.scale.x, 1e-6f));
    const Quat inverseRotation = canvasPlacement.rotation.Inverse();
    // Undoes the canvas's placement: with the canvas at x = 10 and scale 2, unrotated, the
    // position is -5 and world x = 14 gives 14 / 2 - 5 = 2.
    const Placement worldToCanvas{.position = inverseRotation * (-canvasPlacement.position) * inverseScale.x,
                                  .rotation = inverseRotation,
                                  .scale = inverseScale};
    list.AddModel({.root = &rect->Object(),
                   .worldToScreen = pixels.ToOuter(worldToCanvas),
                   .alpha = alpha,
                   .clip = canvas.space == CanvasSpace::World ? std::nullopt : clip});
}

void WidgetPainter::Paint(SceneObject& object, Layer layer) {
    const WidgetRect* area = object.Find<WidgetRect>();
    const Vec3 scale = object.WorldScale();
    // Leaves out the children as well, as do the other early returns below.
    if (scale.x == 0 || scale.y == 0)
        return;
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsRunning())
        layer.alpha *= group->alpha;
    if (layer.alpha <= 0)
        return;
    // Greying is only ever switched on along the way down, so a usable control inside a greyed one
    // is greyed too.
    if (const auto* control = object.Find<Control>();
        control && control->IsRunning() && !control->interactable && control->greysWhenOff)
        layer.greyed = true;
    if (const auto* mask = object.Find<ClipMask>(); mask && mask->IsRunning() && area) {
        // A mask without screen bounds counts as empty and hides its branch. Nested masks can only
        // narrow the clip, and it is set before painting, so a mask cuts its own picture too.
        const Rect bounds = area->ScreenBounds().value_or(Rect{});
        layer.clip = layer.clip ? layer.clip->Intersection(bounds) : bounds;
        if (layer.clip->IsEmpty())
            return;
    }

    if (auto* painted = object.Find<PaintedWidget>(); painted && painted->IsRunning() && area) {
        // The children's turn overwrites these fields, which is why they are given the layer
        // instead.
        rect = area;
        placement = object.WorldPlacement();
        alpha = layer.alpha;
        greyed = layer.greyed;
        clip = layer.clip;
        Guarded(painted, [&] { painted->Paint(*this); });
    }
    for (SceneObject* child : object.Children())
        if (child->IsActive())
            Paint(*child, layer);
}

Vec3 WidgetPainter::ToOutput(Vec3 local) const {
    const Vec3 world = placement.ToOuter(local);
    if (canvas.space == CanvasSpace::World)
        return world;
    // A point with no place on the screen is put far outside it rather than dropped, so that the
    // corner indices still fit the vertices.
    const Vec2 screen = canvas.WorldToScreen(world).value_or(Vec2{-1e6f, -1e6f});
    return {screen.x, screen.y, 0};
}

DrawList::Style WidgetPainter::Style(const Texture* texture) const {
    // The clip is in screen pixels and cannot be applied to a world canvas's output.
    return {.texture = texture, .clip = canvas.space == CanvasSpace::World ? std::nullopt : clip};
}
