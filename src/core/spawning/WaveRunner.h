#pragma once

#include "core/spawning/Wave.h"
#include "platform/events/Event.h"

#include <memory>

namespace Qeld {

// Runs waves on its own routines, any number at once. Each run keeps no more than `maxTotalUnits` of its units
// enabled at a time: while it is at the cap its clock stands still, and a unit that is disabled makes room.
class WaveRunner : public Component {
public:
    int maxTotalUnits = 0;

    Event<SceneObject&> EntitySpawned;

    void StartWave(Wave wave);
    // Ends every run and every delay before one.
    void Stop() { StopAllRoutines(); }

private:
    Routine Delay(Wave wave, int waveCount);
    Routine Interval(Wave wave, int waveCount);
    // Lowers the live count the first time the unit is disabled, and only then.
    void CountOut(SceneObject& unit, const std::shared_ptr<int>& liveCount);
};

} // namespace Qeld
