#pragma once

#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"
#include "platform/math/Color.h"

#include <vector>

// The seat with index i wears the colour at index i, so there is one for every seat.
struct PlayerColorConfig {
    static constexpr size_t seats = 8;

    std::vector<Color> playerColors;

    const std::vector<Color>& PlayerColors() const { return playerColors; }

    static PlayerColorConfig Load();
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(PlayerColorConfig, playerColors)
