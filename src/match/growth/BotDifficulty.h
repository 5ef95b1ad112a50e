#pragma once

#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <vector>

// One band of bot play, from `pointsNeeded` experience up. The bot's skip counter lies within ratio ± displacement.
struct DifficultySettings {
    int pointsNeeded = 0;
    int ratio = 0;
    int displacement = 0;

    bool operator==(const DifficultySettings&) const = default;
};
DESCRIBE_FIELDS(DifficultySettings, pointsNeeded, ratio, displacement)

// The bands in ascending `pointsNeeded`.
struct BotDifficulty {
    std::vector<DifficultySettings> settings;

    // The band whose range holds `points`; below the first band, from the last band's start up, or with bands out
    // of order, the last band. Needs at least one band, as Check makes sure.
    const DifficultySettings& GetDifficultySettings(int points) const;

    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(BotDifficulty, settings)
