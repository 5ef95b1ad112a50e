#pragma once

#include "core/gestures/Gesture.h"
#include "platform/events/Event.h"

#include <optional>

struct DragGestureArgs {
    Vec2 directionFromStartPosition; // A unit vector from the current position back toward the start.
    float distance = 0;              // Pixels.
    Vec2 startPosition;
    Vec2 endPosition;
};

// Reports a drag in every frame in which the pointer is far enough from where it went down, and its end where it
// is let go, if that is far enough too.
class DragGesture : public Gesture {
public:
    float minimumDragDistance = 10; // Pixels along either axis.

    // The same arguments, updated, for each report of one drag.
    Event<const DragGestureArgs&> DragStarted;
    Event<Vec2> DragEnded;

private:
    void HandleGesture() override;
    void ReadTouches();
    void ReadMouse();
    bool IsFarEnough(Vec2 end) const;
    void ReportDrag(Vec2 end);
    void ReportDragEnd(Vec2 end);

    bool wasPressed = false;
    void (DragGesture::*input)() = nullptr; // Chosen in the first frame, used from the next on.
    std::optional<DragGestureArgs> args;
};
