#include "core/behaviours/DelayedCalls.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <cmath>

DelayedCalls::DelayedCalls() {
    Engine::On(Phase::Routines).Add([this] { RunDue(); });
}

void DelayedCalls::After(double seconds, Action call) {
    // A time that is not a number would sort anywhere among the others and hold back every one after it.
    Engine::Get<DelayedCalls>().due.emplace(Time::Now() + (std::isnan(seconds) ? 0 : seconds), std::move(call));
}

void DelayedCalls::RunDue() {
    // A call may ask for more, which wait for their own time.
    while (!due.empty() && Time::HasReached(Time::Now(), due.begin()->first)) {
        const Action call = std::move(due.begin()->second);
        due.erase(due.begin());
        call();
    }
}
