#pragma once

#include "platform/render/DrawList.h"
#include "platform/widgets/WidgetRect.h"

class Camera;

enum class CanvasSpace {
    // Over everything. World positions of its widgets are screen pixels.
    Overlay,
    // Fills the view of a camera from a plane before it. World positions of its widgets lie on that plane.
    Camera,
    // Stands in the scene like any object, at the size of its rectangle, and takes no pointer.
    World,
};

// The root of a tree of widgets, which are drawn parents first and in the order of their siblings. A canvas inside
// another is only a rectangle.
class Canvas final : public DrawSource {
public:
    // Screen canvases scale this to fit whole, and then grow along the other axis to fill the screen.
    static constexpr Vec2 layoutSize{1080, 1920};

    CanvasSpace space = CanvasSpace::Overlay;
    // Higher is drawn later, and gets the pointer first.
    int sortOrder = 0;
    // The main camera unless set.
    Handle<Camera> camera;
    float planeDistance = 100;
    // Of a world canvas: Surface for what lies on the water, AboveWorld for name tags.
    DrawStage worldStage = DrawStage::World;
    // Gets the pointer while Input is blocked, when no other canvas does.
    bool worksWhileBlocked = false;

    // Adds the rectangle if the object has none.
    WidgetRect& Rectangle() const { return Object().GetOrAdd<WidgetRect>(); }

    // Pixels to a layout unit on screen canvases.
    static float ScreenScale();

    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    // Whether the sphere may be in the viewing camera's sight; always for an overlay, or with no camera to ask.
    bool MaySee(const BoundingSphere& sphere) const;
    // Where the line of sight through a screen point meets the plane of a widget.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, const Placement& plane) const;

    // Fits the canvas to the screen, and lays out its widgets.
    void LayOut();
    // Lays the canvas out if anything that its layout reads has changed since the last time, and otherwise only fits
    // it to the screen or its camera, which moves nothing within it.
    void LayOutIfChanged();

    DrawStage Stage() const override { return space == CanvasSpace::World ? worldStage : DrawStage::Overlay; }
    int DrawOrder() const override { return sortOrder; }
    void Draw(DrawList& list, const CameraView& view) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WidgetRect;
    friend class Widgets;

    Camera* ViewingCamera() const;
    void FitToScreen();
    bool HasChanged();

    // Set by every change that the rectangles announce.
    bool needsLayout = true;
    // The last layout changed what it had read itself, and so did not settle it: it is laid out again in the next
    // step.
    bool isUnsettled = false;
};

// Fades, disables or lets the pointer through the widgets of its object and all below it.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesPointer = true;
};

// Hides whatever of the widgets below it lies outside its rectangle, from the eye and from the pointer.
class ClipMask final : public Widget {};
