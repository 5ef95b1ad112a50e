/*
 * Drives started routines, each at most once a step. Advance asks the parked wait, resumes the
 * innermost routine when that is over, and stops the run once the outermost is done or has failed.
 * Ended runs leave the list after the pass.
 */
#include "platform/scene/RoutineScheduler.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

RoutineRun::RoutineRun(Routine routine, const Tracked& owner)
    : outermost(std::move(routine)), innermost(outermost->coroutine), owner(owner) {
    innermost.promise().run = this;
}

void RoutineRun::Advance() {
    // A run that was already advanced in step 7 returns here if it is met again in step 7, and
    // goes on in step 8.
    if (isOver || std::exchange(lastStep, Time::StepCount()) == Time::StepCount())
        return;

    bool isWaiting = false;
    isOnStack = true;
    Guarded(owner.Get(), [&] {
        if ((!keepWaiting || !keepWaiting()) && !isOver)
            innermost.resume();
        if (const std::exception_ptr failure = outermost->coroutine.promise().failure)
            std::rethrow_exception(failure);
        isWaiting = !outermost->coroutine.done();
    });
    isOnStack = false;

    if (isOver || !isWaiting)
        Stop();
}

void RoutineRun::Stop() {
    isOver = true;
    // A frame must not be destroyed while it runs, so a routine that stops itself is only marked,
    // and Advance calls Stop again afterwards.
    if (!isOnStack)
        outermost.reset();
}

RoutineScheduler::RoutineScheduler() {
    Engine::On(Phase::Routines).Add([this] { AdvanceAll(); });
}

std::shared_ptr<RoutineRun> RoutineScheduler::Add(Routine routine, const Tracked& owner) {
    return runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine), owner));
}

void RoutineScheduler::AdvanceAll() {
    // By index, since a routine may start more.
    for (size_t i = 0; i < runs.size(); ++i)
        runs[i]->Advance();
    std::erase_if(runs, [](const auto& run) { return run->isOver; });
}
