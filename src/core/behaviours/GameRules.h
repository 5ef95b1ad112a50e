#pragma once

#include "platform/events/Event.h"

#include <functional>
#include <vector>

// Small tools for game logic: conditions that pass only together, and a countdown that can be restarted.
namespace Qeld::GameRules {

using Rules = std::vector<std::function<bool()>>;

// Asks the rules in order and stops at the first that fails, so later ones may rely on the earlier. None passes.
bool Pass(const Rules& rules);

// Counts game time down from maxTime in the frame phase, and raises Done once each time it runs out. It needs no
// component: it keeps counting for as long as it lives.
class Cooldown : public Tracked {
public:
    explicit Cooldown(float maxTime, bool startNow = false);
    ~Cooldown() override;

    const float maxTime; // Seconds.
    Event<> Done;

    // Starts a countdown from maxTime, or stretches a running one back to maxTime: one never runs twice. It goes by
    // whether a countdown runs, not by the time left, so time set from outside while idle cannot leave it stuck.
    void Restart();
    bool IsCoolingDown() const { return TimeRemaining > 0; }
    // Setting it while a countdown runs changes that countdown; setting it while idle starts nothing. It may end a
    // little below 0, so that TimeElapsed then slightly exceeds maxTime.
    float TimeRemaining = 0;
    float TimeElapsed() const { return maxTime - TimeRemaining; }

private:
    void Tick();

    Subscription ticking; // Live while a countdown runs.
    bool isTicking = false;
};

} // namespace Qeld::GameRules

namespace GameRules = Qeld::GameRules;
