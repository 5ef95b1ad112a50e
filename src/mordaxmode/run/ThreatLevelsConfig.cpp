#include "mordaxmode/run/ThreatLevelsConfig.h"

#include "platform/data/DataFile.h"

void ThreatLevelsConfig::Check(const JsonPlace& place) const {
    place.Require(thresholds.size() <= maxThresholds, "thresholds", "at most one threshold for each threat level");
    // Two equal amounts would make a level that is never shown on its own.
    int32_t previous = 0;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i].amount <= previous)
            place.At("thresholds").At(i).At("amount").Fail("an amount above " + std::to_string(previous));
        previous = thresholds[i].amount;
    }
}

ThreatLevelsConfig ThreatLevelsConfig::Load() {
    return LoadDataFile<ThreatLevelsConfig>("threat_levels.json");
}
