/*
 * Keeps a widget's anchors, pivot, size and anchored position in step with its object's local
 * position. The setters first adopt moves made from outside, then hand a full set of new values to
 * Reshape, which stores them and lets Place move the object. Place records the agreed state in
 * `placed`, against which later moves and new parents are noticed. Changes raise needsLayout on
 * the outermost canvas; LayOut settles the tree, while TrySettle finds out whether that is needed
 * at all.
 */
#include "platform/widgets/WidgetRect.h"

#include "platform/scene/CrossCast.h"
#include "platform/widgets/Canvas.h"

namespace {

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

} // namespace

// Size() goes in as the new size delta, so a stretched rectangle keeps its present size when its
// anchors come together.
WidgetRect& WidgetRect::Pin(Vec2 anchor, Vec2 position) {
    AdoptOutsideChanges();
    return Reshape(anchor, anchor, anchor, Size(), position);
}

WidgetRect& WidgetRect::Stretch(Insets margins, Vec2 from, Vec2 to) {
    AdoptOutsideChanges();
    // With the pivot in the middle, the offsets from the anchors are the margins.
    const Vec2 offsetMin{margins.left, margins.bottom}, offsetMax{-margins.right, -margins.top};
    const Vec2 newPivot = Anchor::center;
    // With left 10 and right 30, delta.x is -40 and the position -10: in a parent 200 wide, with
    // the default anchors, the widget is 160 wide and runs from -90 to 70 around the middle.
    const Vec2 delta = offsetMax - offsetMin;
    return Reshape(from, to, newPivot, delta, offsetMin + delta * newPivot);
}

// Until a move from outside is adopted the stored value is stale, so it is worked out from the
// object here; being const, this leaves the adopting to others.
Vec2 WidgetRect::AnchoredPosition() const {
    if (WasMoved() || WasReparented())
        return Flat(Object().LocalPosition()) - AnchorPoint();
    return anchoredPosition;
}

WidgetRect& WidgetRect::SetAnchoredPosition(Vec2 position) {
    AdoptOutsideChanges();
    return Reshape(anchorMin, anchorMax, pivot, sizeDelta, position);
}

WidgetRect& WidgetRect::SetSizeDelta(Vec2 delta) {
    AdoptOutsideChanges();
    return Reshape(anchorMin, anchorMax, pivot, delta, anchoredPosition);
}

Vec2 WidgetRect::Size() const {
    return AnchorSpan() + sizeDelta;
}

WidgetRect& WidgetRect::SetAnchors(Vec2 min, Vec2 max) {
    AdoptOutsideChanges();
    // The size and the place of the pivot stay as they are.
    const Vec2 size = Size(), oldPoint = AnchorPoint();
    const Vec2 parentSize = ParentArea().Size();
    // What the anchors gain in span the delta loses: a widget 100 wide whose anchors go from
    // together to the edges of a parent 200 wide gets a delta of -100.
    const Vec2 newSpan = parentSize * (max - min);
    const Vec2 newPoint = ParentArea().min + parentSize * (min + (max - min) * pivot);
    return Reshape(min, max, pivot, size - newSpan, anchoredPosition + oldPoint - newPoint);
}

WidgetRect& WidgetRect::SetPivot(Vec2 fraction) {
    AdoptOutsideChanges();
    const Vec2 size = Size();
    const Vec2 parentSize = ParentArea().Size();
    const Vec2 oldPoint = AnchorPoint();
    const Vec2 newPoint = ParentArea().min + parentSize * (anchorMin + (anchorMax - anchorMin) * fraction);
    // The pivot moves within the rectangle, and the object with it.
    const Vec2 shift = size * (fraction - pivot);
    // For a widget 100 wide with its anchors together, taking the pivot from 0.5 to 0 gives a
    // shift of -50: the object goes 50 to the left and the edges stay.
    return Reshape(anchorMin, anchorMax, fraction, sizeDelta, anchoredPosition + oldPoint + shift - newPoint);
}

WidgetRect& WidgetRect::SetOffsets(Vec2 min, Vec2 max) {
    AdoptOutsideChanges();
    const Vec2 delta = max - min;
    return Reshape(anchorMin, anchorMax, pivot, delta, min + delta * pivot);
}

// The pivot is the origin: 100 wide with a pivot of 0.25 runs from -25 to 75.
Rect WidgetRect::Area() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (Vec2{1, 1} - pivot)};
}

Canvas* WidgetRect::FindCanvas() const {
    Canvas* outermost = nullptr;
    for (const SceneObject* at = &Object(); at; at = at->Parent())
        if (auto* canvas = at->Find<Canvas>())
            outermost = canvas;
    return outermost;
}

std::optional<Vec2> WidgetRect::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = FindCanvas();
    if (!canvas)
        return std::nullopt;
    const Placement& placement = Object().WorldPlacement();
    if (placement.scale.x == 0 || placement.scale.y == 0)
        return std::nullopt;
    const auto world = canvas->ScreenToWorld(screenPoint, placement);
    if (!world)
        return std::nullopt;
    return Flat(placement.ToInner(*world));
}

std::optional<Vec2> WidgetRect::LocalToScreen(Vec2 localPoint) const {
    const Canvas* canvas = FindCanvas();
    if (!canvas)
        return std::nullopt;
    return canvas->WorldToScreen(Object().WorldPlacement().ToOuter(Vec3{localPoint.x, localPoint.y, 0}));
}

void WidgetRect::LayOut() {
    AdoptOutsideChanges();
    Place();
    const auto layOutChildren = [this] {
        for (SceneObject* child : Object().Children())
            if (child->IsActive())
                if (auto* rect = child->Find<WidgetRect>())
                    rect->LayOut();
    };
    // Sizes are settled from the leaves up, then the rules of this object place the children, which then settle what
    // lies below them in turn.
    layOutChildren();
    laidOutShare = {grow, ignoresLayout};
    bool hasRules = false;
    for (Component* component : Object().FindAll<Component>())
        if (LayoutRule* rule = CrossCast<LayoutRule>(component)) {
            // Rules that are not running are noted too, so that switching one on shows up as a new
            // input in TrySettle.
            rule->NoteInputs();
            if (component->IsRunning()) {
                rule->Arrange();
                hasRules = true;
            }
        }
    // A rule may have resized this rectangle, and with it the area that its children are anchored
    // to, so it is placed again and they are laid out a second time.
    if (hasRules) {
        Place();
        layOutChildren();
    }
}

// After false the caller has to run LayOut: rules may by then have kept their new inputs, and
// asking again could answer true.
bool WidgetRect::TrySettle() {
    if (laidOutShare != std::pair{grow, ignoresLayout})
        return false;
    // Its own place moves nothing within it, so only a rule above it makes a move worth laying out.
    if (WasMoved() || WasReparented()) {
        if (IsPlacedByParent())
            return false;
        AdoptOutsideChanges();
    }
    bool hasNewInputs = false;
    Object().VisitAll<Component>([&](Component& component) {
        if (LayoutRule* rule = CrossCast<LayoutRule>(&component))
            hasNewInputs |= rule->NoteInputs();
    });
    if (hasNewInputs)
        return false;
    for (const SceneObject* child : Object().ChildrenInPlace())
        if (child->IsActive())
            if (auto* rect = child->Find<WidgetRect>(); rect && !rect->TrySettle())
                return false;
    return true;
}

void WidgetRect::OnEnable() {
    RequestLayout();
}

void WidgetRect::OnDisable() {
    RequestLayout();
}

// Without a rectangle above, the area is empty and the anchors all fall on the parent's origin.
Rect WidgetRect::ParentArea() const {
    const SceneObject* parent = Object().Parent();
    const WidgetRect* parentRect = parent ? parent->Find<WidgetRect>() : nullptr;
    return parentRect ? parentRect->Area() : Rect{};
}

Vec2 WidgetRect::AnchorSpan() const {
    // Anchors together span nothing whatever the parent's size, which would otherwise be worked out up the whole tree.
    const Vec2 spread = anchorMax - anchorMin;
    if (spread == Vec2{})
        return {};
    return ParentArea().Size() * spread;
}

// In a parent that runs from -100 to 100, anchors at 0 and 1 with a pivot of 0.25 give -50.
Vec2 WidgetRect::AnchorPoint() const {
    const Rect parentArea = ParentArea();
    return parentArea.min + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

bool WidgetRect::WasReparented() const {
    return placed.parent.Get() != Object().Parent();
}

bool WidgetRect::WasMoved() const {
    return Flat(Object().LocalPosition()) != placed.localPosition;
}

// The object's position wins: it is turned into an anchored position under the present parent.
// Setters call this first, since their Place could otherwise move the object back.
void WidgetRect::AdoptOutsideChanges() {
    if (WasMoved() || WasReparented()) {
        anchoredPosition = Flat(Object().LocalPosition()) - AnchorPoint();
        Place();
        // A row that holds it puts it back in its place.
        if (IsPlacedByParent())
            RequestLayout();
    }
}

bool WidgetRect::IsPlacedByParent() const {
    const SceneObject* parent = Object().Parent();
    if (!parent)
        return false;
    bool isPlaced = false;
    parent->VisitAll<Component>([&](Component& component) {
        isPlaced = isPlaced || (component.IsRunning() && CrossCast<LayoutRule>(&component));
    });
    return isPlaced;
}

void WidgetRect::Place() {
    const Vec2 position = AnchorPoint() + anchoredPosition;
    const Vec3 local = Object().LocalPosition();
    if (local.x != position.x || local.y != position.y)
        Object().SetLocalPosition({position.x, position.y, local.z});
    const Vec2 size = Size();
    if (size != placed.size)
        RequestLayout();
    // From here on WasMoved and WasReparented answer no, until something else touches the object.
    placed = {.localPosition = position, .size = size, .parent = Object().Parent()};
}

WidgetRect& WidgetRect::Reshape(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 newSizeDelta, Vec2 position) {
    // Compared before the fields are overwritten, so setting the same values again asks for no
    // layout here.
    if (newAnchorMin != anchorMin || newAnchorMax != anchorMax || newPivot != pivot || newSizeDelta != sizeDelta ||
        position != anchoredPosition)
        RequestLayout();
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    sizeDelta = newSizeDelta;
    anchoredPosition = position;
    Place();
    return *this;
}

void WidgetRect::RequestLayout() const {
    if (Canvas* canvas = FindCanvas())
        canvas->needsLayout = true;
}

WidgetRect& Widget::Rectangle() const {
    if (!rect)
        rect = Object().GetOrAdd<WidgetRect>();
    return *rect;
}

WidgetRect& AddRect(SceneObject& parent, std::string name, Vec2 size) {
    WidgetRect& rect = parent.AddChild(std::move(name)).Add<WidgetRect>();
    return rect.Pin(Anchor::center).SetSizeDelta(size);
}

// All four corners count, since a turned rectangle may reach furthest at any of them; one without
// a screen point voids the whole box.
std::optional<Rect> WidgetRect::ScreenBounds() const {
    const Rect local = Area();
    std::optional<Rect> bounds;
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const std::optional<Vec2> screen = LocalToScreen(corner);
        if (!screen)
            return std::nullopt;
        bounds = bounds ? bounds->Including(*screen) : Rect{*screen, *screen};
    }
    return bounds;
}
