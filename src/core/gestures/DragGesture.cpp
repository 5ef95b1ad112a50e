/*
 * The reader chosen in the first frame, mouse or touches, sets startPos on a press and then
 * reports later positions against it. Both report methods drop a position too near that start. A
 * drag that has returned there by its release therefore ends without DragEnded.
 */
#include "core/gestures/DragGesture.h"

#include <cmath>

void DragGesture::HandleGesture() {
    // The first frame only picks the reader and returns, so input from that frame is not examined.
    if (!input) {
        input = IsDesktop() ? &DragGesture::ReadMouse : &DragGesture::ReadTouches;
        return;
    }
    (this->*input)();
}

void DragGesture::ReadTouches() {
    for (const Touch& current : Hands().Touches()) {
        touch = current;
        if (touch.phase == TouchPhase::Began)
            startPos = touch.position;
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
            ReportDrag(touch.position);
        else if (touch.phase == TouchPhase::Ended)
            ReportDragEnd(touch.position);
    }
}

void DragGesture::ReadMouse() {
    const InputState& hands = Hands();
    const Vec2 pointer = hands.PointerPosition();
    if (hands.PointerWentDown()) {
        wasPressed = true;
        startPos = pointer;
        ReportDrag(pointer);
    } else if (wasPressed) {
        ReportDrag(pointer);
    }
    if (hands.PointerWentUp() && wasPressed) {
        wasPressed = false;
        ReportDragEnd(pointer);
    }
}

// Each axis counts alone: with a minimum of 10, an offset of (7, 9) falls short though its length
// is about 11.4, while (10, 0) passes.
bool DragGesture::IsFarEnough(Vec2 end) const {
    return std::abs(end.y - startPos.y) >= minimumDragDistance || std::abs(end.x - startPos.x) >= minimumDragDistance;
}

void DragGesture::ReportDrag(Vec2 end) {
    if (!IsFarEnough(end))
        return;
    endPos = end;
    if (!args)
        args.emplace();
    args->endPosition = end;
    args->distance = Distance(startPos, end);
    // With no minimum distance the pointer may be back at the start, which has no direction.
    args->directionFromStartPosition = (startPos - end).Normalized();
    args->startPosition = startPos;
    DragStarted.Invoke(*args);
}

void DragGesture::ReportDragEnd(Vec2 end) {
    if (!IsFarEnough(end))
        return;
    endPos = end;
    DragEnded.Invoke(end);
    args.reset();
}
