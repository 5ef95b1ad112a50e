/*
 * OnWake picks the mouse or touch reader, which records where a press starts and where the pointer
 * last was. On release, EndSwipe compares the two and sends one SwipeReceived if either axis moved
 * by more than the minimum. Nothing is reported while the pointer is still down.
 */
#include "core/gestures/SwipeGesture.h"

#include <cmath>

void SwipeGesture::OnWake() {
    input = IsDesktop() ? &SwipeGesture::ReadMouse : &SwipeGesture::ReadTouches;
}

void SwipeGesture::ReadTouches() {
    for (const Touch& current : Hands().Touches()) {
        touch = current;
        switch (touch.phase) {
        case TouchPhase::Began:
            // The end starts here too, so that a touch let go where it went down is no swipe from an older one.
            startPos = endPos = touch.position;
            break;
        case TouchPhase::Moved:
            endPos = touch.position;
            break;
        case TouchPhase::Ended:
            endPos = touch.position;
            EndSwipe();
            break;
        default:
            break;
        }
    }
}

void SwipeGesture::ReadMouse() {
    const InputState& hands = Hands();
    if (hands.PointerWentDown())
        startPos = hands.PointerPosition();
    if (hands.IsPointerHeld()) {
        wasHeldDown = true;
        endPos = hands.PointerPosition();
    }
    if (hands.PointerWentUp() && wasHeldDown)
        EndSwipe();
}

void SwipeGesture::EndSwipe() {
    if (std::abs(endPos.y - startPos.y) <= minimumSwipeDistance &&
        std::abs(endPos.x - startPos.x) <= minimumSwipeDistance)
        return;
    SwipeGestureArgs args{.startPos = startPos, .endPos = endPos, .distance = Distance(startPos, endPos)};
    // Points from the end back to the start: a swipe from (0, 0) to (30, 40) has distance 50 and
    // direction (-0.6, -0.8).
    args.direction = (startPos - endPos) / args.distance;
    SwipeReceived.Invoke(*this, args);
}
