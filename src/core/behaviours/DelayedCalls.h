#pragma once

#include "platform/events/Handler.h"

#include <map>

// Calls that come due after some game time, whether or not their owner's object is active, as routines cannot. A
// system of the engine; each call runs once, in the routines' phase, and never for an owner that has ended.
class DelayedCalls {
public:
    DelayedCalls();

    static void After(double seconds, Action call);

private:
    void RunDue();

    std::multimap<double, Action> due; // By the game time at which each comes due.
};
