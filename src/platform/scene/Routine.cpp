/*
 * Passes control between nested routines and the run that drives them. A wait parks its routine as
 * the run's innermost, with the question to ask in later steps. Awaiting a routine jumps into it,
 * and its end jumps back to the caller, where a failure is rethrown.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Time.h"

Routine::~Routine() {
    if (coroutine)
        coroutine.destroy();
}

void Routine::Park(Coroutine waiting, std::function<bool()> keepWaiting) {
    RoutineRun& run = *waiting.promise().run;
    run.innermost = waiting;
    run.keepWaiting = std::move(keepWaiting);
}

Routine::Coroutine Routine::CallAwaiter::await_suspend(Coroutine caller) {
    callee.coroutine.promise().run = caller.promise().run;
    callee.coroutine.promise().caller = caller;
    return callee.coroutine;
}

void Routine::CallAwaiter::await_resume() {
    if (const std::exception_ptr failure = callee.coroutine.promise().failure)
        std::rethrow_exception(failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Coroutine finished) noexcept {
    // A run that was stopped from inside goes no further than the routine that it was in.
    const promise_type& promise = finished.promise();
    // A failure goes back to the caller even in a stopped run, so that it can travel out towards
    // the outermost routine, where RoutineRun::Advance looks for it.
    if (promise.caller && (!promise.run->isOver || promise.failure))
        return promise.caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto started = run.lock();
    return started && !started->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto started = run.lock())
        started->Stop();
}

Seconds::Seconds(double duration) : Seconds(duration, &Time::Now) {}

bool Seconds::KeepWaiting() {
    // NextFrame is asked first and says to wait once, so Seconds(0) waits although its end is
    // already reached.
    return atLeast.KeepWaiting() || !Time::HasReached(clock(), end);
}

RealSeconds::RealSeconds(double duration) : Seconds(duration, &Time::RealNow) {}
