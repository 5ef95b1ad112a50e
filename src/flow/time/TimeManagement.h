#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// Slows the game down in steps to a floor, holds it there, and brings it back up. Every wait is in real time, so
// the effect does not slow itself down. Scenes bind its operations to their own moments.
class TimeManagement : public Component {
public:
    float slowdownPercent = 0;    // The lowest time scale.
    float reductionTimeSpeed = 0; // Real seconds between two steps down.
    float reductionPercent = 0;   // Time scale taken away at each step down.
    float recoveryTimeSpeed = 0;  // Real seconds between two steps up.
    float recoveryPercent = 0;    // Time scale given back at each step up.
    float timePause = 0;          // Real seconds at the floor, unless waiting for a touch.
    bool waitForScreenTap = false;

    // Once the hold at the floor is over, as the scale starts back up.
    Event<> ReturnTimeToNormal;

    void SlowDownToStopTime();
    void Stoptime();
    void NormalTime();
    // Zeroes every step and wait, which leaves a slow-down that has begun holding where it is.
    void TurnOff();

    // Until a finger, or the mouse, is on the screen.
    static Routine WaitForPlayerInput();

private:
    Routine SlowDownToStop();
};
