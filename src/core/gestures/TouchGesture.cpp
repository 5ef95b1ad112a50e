/*
 * Reports a press through the reader that OnWake chose; fingers that join while the front touch is
 * already down report nothing.
 */
#include "core/gestures/TouchGesture.h"

void TouchGesture::ReadTouches() {
    const auto& touches = Hands().Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began)
        return;
    touch = touches.front();
    TouchReceived.Invoke(touch.position);
}

void TouchGesture::ReadMouse() {
    if (Hands().PointerWentDown())
        TouchReceived.Invoke(Hands().PointerPosition());
}
