#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Anchor.h"

#include <optional>
#include <tuple>

class Canvas;

// The rectangle of a widget, in layout units with y up. Its two anchors are points of the parent's rectangle: together
// they pin it, apart they stretch it. Its pivot is the origin of its object.
//
// It sets the x and y of its object's local position and leaves the rest alone. Moving the object by other means, or
// giving it another parent, changes the anchored position to match.
class WidgetRect final : public Component {
public:
    // Stops the pointer even if nothing here handles it, as a panel or a dimmed backdrop should.
    bool blocksPointer = false;
    // In a row or column: its share of the room that the others leave. With 0 it keeps its own size.
    float grow = 0;
    bool ignoresLayout = false;

    // Puts both anchors and the pivot at the same point: Pin(Anchor::topRight, {-40, -40}) keeps 40 from that corner.
    WidgetRect& Pin(Vec2 anchor, Vec2 position = {});
    // Covers the parent, or the part of it between two anchors.
    WidgetRect& Stretch(Insets margins = {}, Vec2 from = Anchor::bottomLeft, Vec2 to = Anchor::topRight);

    // From the point between the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    WidgetRect& SetAnchoredPosition(Vec2 position);
    // The size beyond the span of the anchors, so simply the size while they are together.
    Vec2 SizeDelta() const { return sizeDelta; }
    WidgetRect& SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    WidgetRect& SetSize(Vec2 size) { return SetSizeDelta(size - (Size() - sizeDelta)); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    WidgetRect& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    // The edges stay where they are.
    WidgetRect& SetPivot(Vec2 fraction);

    // From each anchor to the matching corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    WidgetRect& SetOffsets(Vec2 min, Vec2 max);

    // In its object's own space.
    Rect Area() const;

    // The outermost canvas above it, if any. The conversions give nothing without one, or behind its camera.
    Canvas* FindCanvas() const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec2> LocalToScreen(Vec2 localPoint) const;
    // The screen's pixels that the rectangle covers, as a box; nothing where its plane cannot be seen.
    std::optional<Rect> ScreenBounds() const;

    // Brings this rectangle and the active ones below it up to date. The engine does so before it is needed.
    void LayOut();
    // Whether laying out would change nothing here or below; the engine asks in every step. What the setters change
    // is announced to the canvas; this looks for what is not: moves by other means, a new parent, another share of a
    // row, and rules whose fields changed. A move that no rule above it would undo is simply taken on.
    bool TrySettle();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The last state that this rectangle and its object agreed on.
    struct Placed {
        Vec2 localPosition;
        Vec2 size;
        Handle<SceneObject> parent;
        float grow = 0;
        bool ignoresLayout = false;
    };

    Rect ParentArea() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    bool WasReparented() const;
    bool WasMoved() const;
    void AdoptOutsideChanges();
    bool IsPlacedByParent() const;
    void Place();
    WidgetRect& Reshape(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 newSizeDelta, Vec2 position);
    void RequestLayout() const;

    Vec2 anchorMin = Anchor::center, anchorMax = Anchor::center, pivot = Anchor::center;
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Placed placed;
    // What a row or column read of it in the last layout.
    std::pair<float, bool> laidOutShare{0.0f, false};
};

// A component that works on the rectangle of its object.
class Widget : public Component {
public:
    // Adds the rectangle if the object has none.
    WidgetRect& Rectangle() const;

    void OnWake() override { Rectangle(); }

private:
    mutable Handle<WidgetRect> rect;
};

// A component that sizes its own rectangle or places those below it.
class LayoutRule {
public:
    virtual void Arrange() = 0;
    // Keeps what Arrange reads besides the rectangles (its public fields, which change without a word, and whether it
    // runs), and says whether that differs from what was kept the last time.
    virtual bool NoteInputs() = 0;

protected:
    ~LayoutRule() = default;
};

// The last values of what a layout rule reads, for its NoteInputs.
template <class... Fields>
class LayoutInputs {
public:
    bool Note(const Fields&... now) {
        if (last && *last == std::tie(now...))
            return false;
        last.emplace(now...);
        return true;
    }

private:
    std::optional<std::tuple<Fields...>> last;
};

// A child object with a rectangle of that size in the middle of its parent.
WidgetRect& AddRect(SceneObject& parent, std::string name, Vec2 size = {100, 100});
