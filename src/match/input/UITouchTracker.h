#pragma once

#include "platform/events/Event.h"
#include "platform/math/Vec2.h"
#include "platform/widgets/PointerHandlers.h"

// Passes on the pointer of its own area: presses, drags and releases, each with the pointer's screen position.
class UITouchTracker final : public Widget, public PressHandler, public DragHandler {
public:
    Event<Vec2> TouchDown, TouchPosition, TouchUp;

    void OnPointerDown(const PointerData& pointer) override { TouchDown.Invoke(pointer.position); }
    void OnDrag(const PointerData& pointer) override { TouchPosition.Invoke(pointer.position); }
    void OnPointerUp(const PointerData& pointer) override { TouchUp.Invoke(pointer.position); }
};
