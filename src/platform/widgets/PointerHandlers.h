#pragma once

#include "platform/widgets/WidgetEvent.h"
#include "platform/widgets/WidgetRect.h"

// One finger, or the mouse, on the widgets. Positions are screen pixels.
struct PointerData {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta; // Since the last report.
    Vec2 pressPosition;
};

// A component with one of these interfaces makes its object's rectangle take the pointer. A press goes to the nearest
// object with a PressHandler at or above the topmost widget under it, and likewise a drag.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerData& pointer) {}
    // Also when a drag of something else takes the press away.
    virtual void OnPointerUp(const PointerData& pointer) {}
    // Released over what was pressed.
    virtual void OnClick(const PointerData& pointer) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnDragBegin(const PointerData& pointer) {}
    // In each step in which the pointer moved.
    virtual void OnDrag(const PointerData& pointer) {}
    virtual void OnDragEnd(const PointerData& pointer) {}
    virtual void OnWheel(float notches) {}

protected:
    ~DragHandler() = default;
};

// The same as events, for content to bind.
class PointerEvents final : public Widget, public PressHandler, public DragHandler {
public:
    WidgetEvent<const PointerData&> down, up, clicked, dragBegan, dragged, dragEnded;

    void OnPointerDown(const PointerData& pointer) override { down.Invoke(pointer); }
    void OnPointerUp(const PointerData& pointer) override { up.Invoke(pointer); }
    void OnClick(const PointerData& pointer) override { clicked.Invoke(pointer); }
    void OnDragBegin(const PointerData& pointer) override { dragBegan.Invoke(pointer); }
    void OnDrag(const PointerData& pointer) override { dragged.Invoke(pointer); }
    void OnDragEnd(const PointerData& pointer) override { dragEnded.Invoke(pointer); }
};
