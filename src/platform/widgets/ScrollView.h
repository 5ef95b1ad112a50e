#pragma once

#include "platform/widgets/PointerHandlers.h"

// Moves a child that is larger than itself, by dragging and by the wheel, with momentum and soft ends. The content is
// anchored at the top, or at the left if horizontal. Add a ClipMask to hide what sticks out.
class ScrollView final : public Widget, public DragHandler, public LayoutRule {
public:
    Handle<WidgetRect> content;
    bool isHorizontal = false;
    // Spans the part of its parent that stands for what is in view, and is hidden when everything is. Optional.
    Handle<WidgetRect> thumb;

    // Layout units from the start of the content.
    float Offset() const { return offset; }
    float MaxOffset() const;
    void ScrollTo(float newOffset);
    // Scrolls as little as brings the whole of an item into view.
    void Reveal(const WidgetRect& item);

    void Arrange() override;
    bool NoteInputs() override;
    void OnDragBegin(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnDragEnd(const PointerData& pointer) override { isDragged = false; }
    void OnWheel(float notches) override;
    void OnDisable() override;

private:
    void OnFrame() override;
    // How far a step in the object's own space goes toward the end of the content.
    float Along(Vec2 step) const { return isHorizontal ? step.x : -step.y; }
    float Length(const WidgetRect& rect) const { return std::abs(Along(rect.Size())); }
    float Overshoot() const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }

    float offset = 0, lastOffset = 0;
    float speed = 0; // Layout units a second.
    bool isDragged = false;
    LayoutInputs<bool, Handle<WidgetRect>, bool, Handle<WidgetRect>, float> inputs;
};
