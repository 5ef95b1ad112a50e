#pragma once

#include "core/gestures/Gesture.h"
#include "platform/events/Event.h"

struct SwipeGestureArgs {
    Vec2 startPos;
    Vec2 endPos;
    Vec2 direction; // A unit vector from the end back toward the start.
    float distance = 0;
};

// Reports a press that is let go more than the minimum distance from where it went down.
class SwipeGesture : public Gesture {
public:
    float minimumSwipeDistance = 10; // Pixels along either axis, which must be exceeded.

    Event<SwipeGesture&, const SwipeGestureArgs&> SwipeReceived;

private:
    void OnWake() override;
    void HandleGesture() override { (this->*input)(); }
    void ReadTouches();
    void ReadMouse();
    void EndSwipe();

    bool wasHeldDown = false;
    void (SwipeGesture::*input)() = nullptr;
};
