#pragma once

#include "core/gestures/Gesture.h"
#include "platform/events/Event.h"

// Reports where the first finger, or the mouse, goes down.
class TouchGesture : public Gesture {
public:
    Event<Vec2> TouchReceived;

private:
    void OnWake() override { input = IsDesktop() ? &TouchGesture::ReadMouse : &TouchGesture::ReadTouches; }
    void HandleGesture() override { (this->*input)(); }
    void ReadTouches();
    void ReadMouse();

    void (TouchGesture::*input)() = nullptr;
};
