#include "platform/widgets/ScrollView.h"

#include "platform/scene/Time.h"

namespace {

constexpr float wheelStep = 120;    // Layout units a notch.
constexpr float deceleration = 4;   // The share of its speed that a flick keeps after a second is e^-this.
constexpr float springRate = 12;    // How quickly an end that was pulled past springs back.
constexpr float dragResistance = 2; // Past an end, the content follows the finger this many times more slowly.
constexpr float holdDamping = 20;   // How quickly the speed of a flick fades while the finger rests.

} // namespace

float ScrollView::MaxOffset() const {
    const WidgetRect* moved = content.Get();
    return moved ? std::max(0.0f, Length(*moved) - Length(Rectangle())) : 0;
}

void ScrollView::ScrollTo(float newOffset) {
    offset = std::clamp(newOffset, 0.0f, MaxOffset());
    speed = 0;
    Arrange();
}

void ScrollView::Reveal(const WidgetRect& item) {
    const WidgetRect& view = Rectangle();
    // The item's extent along the scroll, measured in this object's space from the start of the view.
    const Rect itemArea = item.Area();
    const Placement toView = view.Object().WorldPlacement();
    const auto along = [&](Vec2 point) {
        const Vec3 world = item.Object().WorldPlacement().ToOuter(Vec3{point.x, point.y, 0});
        const Vec3 local = toView.ToInner(world);
        const Rect area = view.Area();
        return isHorizontal ? local.x - area.min.x : area.max.y - local.y;
    };
    const float a = along(itemArea.min), b = along(itemArea.max);
    const float start = std::min(a, b), end = std::max(a, b);
    const float viewLength = Length(view);
    if (start < 0)
        ScrollTo(offset + start);
    else if (end > viewLength)
        ScrollTo(offset + std::min(end - viewLength, start));
}

void ScrollView::Arrange() {
    WidgetRect* moved = content.Get();
    if (!moved)
        return;
    // Along the scroll the content is pinned to the start; across it keeps its own anchors, so a list can span the
    // width of its view.
    Vec2 min = moved->AnchorMin(), max = moved->AnchorMax(), pivot = moved->Pivot();
    Vec2 position = moved->AnchoredPosition();
    if (isHorizontal) {
        min.x = max.x = pivot.x = 0;
        position.x = -offset;
    } else {
        min.y = max.y = pivot.y = 1;
        position.y = offset;
    }
    if (min != moved->AnchorMin() || max != moved->AnchorMax())
        moved->SetAnchors(min, max);
    if (pivot != moved->Pivot())
        moved->SetPivot(pivot);
    moved->SetAnchoredPosition(position);
    if (WidgetRect* bar = thumb.Get()) {
        const float length = Length(*moved);
        const float shown = length > 0 ? std::min(1.0f, Length(Rectangle()) / length) : 1;
        const bool isNeeded = shown < 1;
        if (bar->Object().IsActiveSelf() != isNeeded)
            bar->Object().SetActive(isNeeded);
        const float begin = MaxOffset() > 0 ? Clamp01(offset / MaxOffset()) * (1 - shown) : 0;
        if (isHorizontal)
            bar->SetAnchors({begin, 0}, {begin + shown, 1}).SetOffsets({}, {});
        else
            bar->SetAnchors({0, 1 - begin - shown}, {1, 1 - begin}).SetOffsets({}, {});
    }
}

bool ScrollView::NoteInputs() {
    return inputs.Note(IsRunning(), content, isHorizontal, thumb, offset);
}

void ScrollView::OnDragBegin(const PointerData& pointer) {
    isDragged = true;
    speed = 0;
}

void ScrollView::OnDrag(const PointerData& pointer) {
    const auto now = Rectangle().ScreenToLocal(pointer.position);
    const auto before = Rectangle().ScreenToLocal(pointer.position - pointer.delta);
    if (!now || !before)
        return;
    float step = -Along(*now - *before);
    if (Overshoot() != 0 && (Overshoot() > 0) == (step > 0))
        step /= dragResistance;
    offset += step;
    const float delta = std::max(Time::RealDelta(), 1e-3f);
    speed = Lerp(speed, step / delta, 0.5f);
    Arrange();
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(offset - notches * wheelStep);
}

void ScrollView::OnDisable() {
    isDragged = false;
    speed = 0;
    offset = std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::OnFrame() {
    const float delta = Time::RealDelta();
    lastOffset = offset;
    if (isDragged) {
        // A finger that stops before it lets go throws nothing.
        speed *= std::exp(-holdDamping * delta);
    } else {
        if (const float overshoot = Overshoot(); overshoot != 0) {
            offset -= overshoot * (1 - std::exp(-springRate * delta));
            if (std::abs(Overshoot()) < 0.5f)
                offset = std::clamp(offset, 0.0f, MaxOffset());
            speed = 0;
        } else if (speed != 0) {
            offset += speed * delta;
            speed *= std::exp(-deceleration * delta);
            if (std::abs(speed) < 5)
                speed = 0;
        }
    }
    if (offset != lastOffset)
        Arrange();
}
