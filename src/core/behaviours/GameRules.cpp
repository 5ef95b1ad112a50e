#include "core/behaviours/GameRules.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Qeld::GameRules {

bool Pass(const Rules& rules) {
    return std::ranges::all_of(rules, [](const auto& rule) { return rule(); });
}

Cooldown::Cooldown(float maxTime, bool startNow) : maxTime(maxTime) {
    if (startNow)
        Restart();
}

Cooldown::~Cooldown() {
    ticking.Cancel();
}

void Cooldown::Restart() {
    if (!isTicking) {
        // The first frame after this call counts down, so a countdown of 0 runs out there.
        isTicking = true;
        ticking = Engine::On(Phase::Frame).Add(this, [this] { Tick(); });
    }
    TimeRemaining = maxTime;
}

void Cooldown::Tick() {
    if (TimeRemaining > 0) {
        TimeRemaining -= Time::Delta();
        if (TimeRemaining > 0)
            return;
    }
    // Stopped first, so that a handler of Done may start the next countdown.
    ticking.Cancel();
    isTicking = false;
    Done.Invoke();
}

} // namespace Qeld::GameRules
