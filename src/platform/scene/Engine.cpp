/*
 * Holds the one running engine in a file-local pointer, through which the static calls reach it. A
 * step advances the time and then invokes the phase events in the order of the enum. Installing a
 * system queues an ending that deletes it, and the destructor runs these last to first, after the
 * World has ended everything.
 */
#include "platform/scene/Engine.h"

#include "platform/base/Describe.h"
#include "platform/base/Resettable.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine() {
    if (current)
        throw std::logic_error("only one engine can run at a time");
    // Set before the install, which throws without a current engine.
    current = this;
    Install<World>();
}

Engine::~Engine() {
    Get<World>().NotifyAll(&Component::OnQuit);
    Get<World>().EndEverything();
    // Takes each ending off before running it and reads the list afresh, so a system first made by
    // another's destructor is ended too.
    while (!endings.empty()) {
        const auto ending = std::move(endings.back());
        endings.pop_back();
        ending();
    }
    ResetStatics();
    current = nullptr;
}

void Engine::Step() {
    Time::Advance();
    for (const Event<>& phase : phases)
        phase.Invoke();
}

bool Engine::Exists() {
    return current != nullptr;
}

Event<>& Engine::On(Phase phase) {
    return Current().phases[static_cast<size_t>(phase)];
}

void Engine::NotifyPause(bool isPaused) {
    Get<World>().NotifyAll([=](Component& component) { component.OnPause(isPaused); });
}

void Engine::NotifyFocus(bool hasFocus) {
    Get<World>().NotifyAll([=](Component& component) { component.OnFocus(hasFocus); });
}

void Engine::Quit() {
    Current().isQuitting = true;
}

bool Engine::IsQuitting() {
    return Current().isQuitting;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

void Engine::AtEnd(std::function<void()> ending) {
    Current().endings.push_back(std::move(ending));
}

void Engine::RequireInstallable(const std::type_info& system, bool exists) {
    if (!current || exists)
        throw std::logic_error(TypeName(system) + (exists ? " is installed already" : " needs a running engine"));
}

void Engine::FailMissing(const std::type_info& system) {
    throw std::logic_error(TypeName(system) + " has not been installed");
}
