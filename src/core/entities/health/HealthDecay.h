#pragma once

#include "core/entities/TarskComponent.h"

namespace Qeld {

// Settings for a health that wears away, and the timer that paces it. It changes no health yet: only the timer runs.
class HealthDecay : public ECS::TarskComponent {
public:
    float decayAmount = 0;
    float decayRateInSeconds = 0;
    float incrementPercent = 0;
    float decreasePercent = 0;
    float timeElapsed = 0; // Seconds of game time left; it counts down to just below 0 and stops.
    float newAmount = 0;

    void DecreaseDecayAmount() {}
    void DecreaseDecayPercent() {}

private:
    void OnFrame() override;
};

} // namespace Qeld
