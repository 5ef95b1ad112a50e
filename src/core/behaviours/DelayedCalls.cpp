#include "core/behaviours/DelayedCalls.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

DelayedCalls::DelayedCalls() {
    Engine::On(Phase::Routines).Add([this] { RunDue(); });
}

void DelayedCalls::After(double seconds, Action call) {
    Engine::Get<DelayedCalls>().due.emplace(Time::Now() + seconds, std::move(call));
}

void DelayedCalls::RunDue() {
    // A call may ask for more, which wait for their own time.
    while (!due.empty() && Time::HasReached(Time::Now(), due.begin()->first)) {
        const Action call = std::move(due.begin()->second);
        due.erase(due.begin());
        call();
    }
}
