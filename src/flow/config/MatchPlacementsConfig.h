#pragma once

#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <cstdint>
#include <vector>

// Experience by final rank, first place first. The match end reads one entry for every seat.
struct MatchPlacementsConfig {
    static constexpr size_t seats = 8;

    std::vector<int32_t> placementPoints;

    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(MatchPlacementsConfig, placementPoints)
