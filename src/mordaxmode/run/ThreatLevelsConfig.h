#pragma once

#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// One step of the threat meter.
struct Threshold {
    std::string alert;  // the template shown when the run crosses it; empty for none
    int32_t amount = 0; // the threat total that reaches it
};
DESCRIBE_FIELDS(Threshold, alert, amount)

// The steps of the threat meter, from data/threat_levels.json. The n-th threshold opens ThreatLevel n − 1.
struct ThreatLevelsConfig {
    static constexpr size_t maxThresholds = 5; // one for each ThreatLevel

    std::vector<Threshold> thresholds;

    // Refuses more thresholds than there are levels, and amounts that are not above 0 and rising.
    void Check(const JsonPlace& place) const;
    // Throws a DataError naming the file and the key.
    static ThreatLevelsConfig Load();
};
DESCRIBE_FIELDS(ThreatLevelsConfig, thresholds)
