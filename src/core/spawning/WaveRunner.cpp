/*
 * Spawns a wave's units over time with two routines that hand the wave back and forth: Delay waits
 * out the start delay and starts Interval, which makes the units of one run and starts Delay again
 * while repeats are left. Each run has its own live count, raised as a unit is made and lowered
 * through CountOut when that unit is disabled.
 */
#include "core/spawning/WaveRunner.h"

#include "core/behaviours/OnDisabled.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Time.h"

#include <stdexcept>

namespace Qeld {

void WaveRunner::StartWave(Wave wave) {
    // The rotation of places needs at least one.
    if (wave.locations.empty()) {
        LogError("{}: a wave without locations cannot spawn anything", Path());
        return;
    }
    Start(Delay(std::move(wave), 0));
}

// The wave is taken by value, so the routine keeps its own copy across its waits.
Routine WaveRunner::Delay(Wave wave, int waveCount) {
    float elapsed = 0;
    while (elapsed < wave.startDelay) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    Start(Interval(std::move(wave), waveCount));
}

Routine WaveRunner::Interval(Wave wave, int waveCount) {
    // Shared with the units' disable handlers, which may outlive the run.
    const auto liveCount = std::make_shared<int>(0);
    float timeElapsed = wave.intervalInSeconds; // So that the first unit comes at once.
    bool isFinished = false;
    size_t currentLocation = 0;
    for (;;) {
        if (isFinished) {
            // With repeatCount 2, waveCount is 0, 1 and 2 over three runs; the third raises it to
            // 3 and the wave ends.
            ++waveCount;
            if (wave.repeatCount >= waveCount)
                Start(Delay(std::move(wave), waveCount));
            co_return;
        }
        if (*liveCount < maxTotalUnits) {
            timeElapsed += Time::Delta();
            if (Time::HasReached(timeElapsed, wave.intervalInSeconds)) {
                if (!wave.spawn.Strategy)
                    throw std::logic_error("the wave's spawnee has no strategy to make its units");
                const Handle<SceneObject> location = wave.locations[currentLocation];
                SceneObject& unit = wave.spawn.Strategy(location->Position());
                CountOut(unit, liveCount);
                if (auto* agent = unit.Find<NavigationAgent>())
                    agent->SetNextPosition(location->Position());
                EntitySpawned.Invoke(unit);
                timeElapsed = 0;
                currentLocation = (currentLocation + 1) % wave.locations.size();
                if (++*liveCount >= wave.spawn.totalEntitiesToSpawn)
                    isFinished = true;
            }
        }
        co_await NextFrame();
    }
}

void WaveRunner::CountOut(SceneObject& unit, const std::shared_ptr<int>& liveCount) {
    // The handler has to cancel a subscription that exists only once Add has returned, so both
    // share a box that is filled afterwards.
    auto once = std::make_shared<Subscription>();
    *once = unit.GetOrAdd<OnDisabled>().Disabled.Add(this, [liveCount, once] {
        --*liveCount;
        once->Cancel();
    });
}

} // namespace Qeld
