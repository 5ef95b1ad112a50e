/*
 * Keeps a component's callbacks in line with its state and its object's. Reconcile compares what
 * should run with what does and makes the calls for the difference, while Start and
 * StopAllRoutines manage the component's routines.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/World.h"

namespace {

// Parameters are taken by value, so the coroutine keeps them across the wait.
Routine WaitThen(double seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

std::string Component::Path() const {
    return fmt::format("{} ({})", object ? object->Path() : "nowhere", Tracked::Path());
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Without an object, only the flag is stored.
    if (object)
        Reconcile();
}

void Component::Reconcile() {
    // The exchange comes last, so isAwake is set only when waking is allowed, and before OnWake,
    // so a nested call does not wake twice.
    if (object->IsActive() && !isEnding && !std::exchange(isAwake, true))
        Guarded(this, [this] { OnWake(); });

    // Worked out after OnWake, which may have changed these flags.
    const bool shouldRun = isAwake && isEnabled && !isEnding && object->IsActive();
    if (std::exchange(isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        Engine::Get<World>().Enlist(*this);
    Guarded(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::Start(Routine routine) {
    if (!object->IsActive() || isEnding) {
        LogWarning("A routine was not started on {}, which is inactive", Path());
        return {};
    }
    // Finished routines are dropped here, so the list does not grow with each start.
    std::erase_if(routines, [](const RoutineHandle& started) { return !started.IsRunning(); });

    // Known before its first step, in which it may already deactivate the object.
    const auto run = Engine::Get<RoutineScheduler>().Add(std::move(routine), *this);
    routines.emplace_back(run);
    run->Advance();
    return RoutineHandle(run);
}

RoutineHandle Component::StartAfter(double seconds, Action action) {
    return Start(WaitThen(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    // The list is emptied first, so the loop walks a copy that nothing else changes.
    for (const RoutineHandle& routine : std::exchange(routines, {}))
        routine.Stop();
}

void Destroy(Handle<Component> component) {
    if (component)
        Engine::Get<World>().Doom(component);
}
