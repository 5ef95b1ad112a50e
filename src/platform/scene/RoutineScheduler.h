#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Routine.h"

#include <optional>

// One started routine, together with the routines that it is awaiting in place.
struct RoutineRun {
    RoutineRun(Routine routine, const Tracked& owner);

    // Goes on if its wait is over, up to the next wait.
    void Advance();
    void Stop();

    std::optional<Routine> outermost; // Its frame owns the frames of those it awaits.
    Routine::Coroutine innermost;
    std::function<bool()> keepWaiting;
    Handle<const Tracked> owner;
    int64_t lastStep = -1;
    bool isOver = false;
    bool isOnStack = false;
};

// Advances every routine once a step, in the order in which they were started. A system of the engine.
class RoutineScheduler {
public:
    RoutineScheduler();

    std::shared_ptr<RoutineRun> Add(Routine routine, const Tracked& owner);

private:
    void AdvanceAll();

    std::vector<std::shared_ptr<RoutineRun>> runs;
};
