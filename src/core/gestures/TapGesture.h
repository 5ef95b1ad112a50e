#pragma once

#include "core/gestures/Gesture.h"
#include "platform/events/Event.h"

// Reports taps at their release, or, in touch mode, touches as they begin. The mouse reports -1 as its finger.
class TapGesture : public Gesture {
public:
    float maxTapTime = 0;            // Seconds of game time a tap may be held; 0 for no limit.
    float maxTapDistance = 10;       // Pixels a touch may stray along either axis; 0 for no limit.
    bool IsTouch = false;            // Report touches as they begin, rather than taps at release.
    float minTimeBetweenTouches = 0; // Seconds of game time between two reports; 0 for no limit.
    bool DenyTouchOverGUI = false;   // Ignore presses over widgets.

    Event<Vec2, int> TapReceived; // The position and the finger.
    Event<Vec2, int> TapEnded;

private:
    void OnWake() override;
    void HandleGesture() override { (this->*input)(); }
    void ReadTouches();
    void ReadTouchMode();
    void ReadTapMode();
    void ReadMouse();
    void CountDown();
    bool IsHeldTooLong() const;
    // Reports unless the last report is too recent. `atOrAfter` lets a report through at the very moment the limit
    // ends, as touch mode does.
    void Report(Vec2 position, int fingerId, bool atOrAfter);

    double nextFire = 0; // Game time before which reports wait.
    float timeLeft = 0;  // Of the tap time; below 0 once the press has lasted too long.
    void (TapGesture::*input)() = nullptr;
};
