#pragma once

#include "platform/events/Event.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

// Reports the first and second finger for trying input on a device; in the editor the left and right mouse buttons
// stand for them. Positions are screen pixels with z 0. It reports nothing while the game's time stands still.
class TouchTrack : public Component {
public:
    Event<Vec3> FirstTouchPressed;
    Event<Vec3> FingerOnePosition; // Each frame the first finger stays down, cancelled too.
    Event<> FirstTouchReleased;
    Event<Vec3> SecondTouchPressed;
    Event<> SecondTouchReleased;

private:
    void OnWake() override;
    void OnFrame() override;
    void ReadTouches();
    void ReadMouse();

    bool gotInitialPoint = false; // The left button's press has been reported.
    void (TouchTrack::*GetInput)() = nullptr;
    bool isDown = false; // The right button.
};
