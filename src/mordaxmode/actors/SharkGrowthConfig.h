#pragma once

#include "platform/base/Describe.h"
#include "platform/events/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonPlace;

// One row of the run's level table.
struct SharkLevel {
    int32_t growthRequirement = 0; // Growth points from which the row applies.
    int32_t baseHealth = 0;        // Full health.
    int32_t basePower = 0;         // Damage of one bite.
    int32_t baseSpeed = 0;         // World units a second; dashes and acceleration are multiples of it.
    int32_t size = 1;              // Uniform scale of the skin. The lunge reaches further with it.
    float healthXPDistance = 0;    // Local height of the health bar above the shark.
    float healthXPScale = 1;       // Uniform local scale of the health bar.
    float actionBarScale = 1;      // Uniform local scale of the action bar.

    std::string ToString() const;
};
DESCRIBE_FIELDS(SharkLevel, growthRequirement, baseHealth, basePower, baseSpeed, size, healthXPDistance, healthXPScale,
                actionBarScale)

// The shark's levels in a run, from data/shark_levels.json. Row 0 is level 1 on screen.
struct SharkGrowthConfig {
    std::vector<SharkLevel> levelInfo;

    // The row of the highest requirement that the points meet (the first listed of equals); null when none is met.
    const SharkLevel* GetLevelInfo(int32_t growthPoints) const;
    // The row's index: the level index. -1 for a row that is not one of this table's.
    int32_t CurrentLevel(const SharkLevel* row) const;
    // The row after it, or the row itself when it is the last.
    SharkLevel GetNextLevelInfo(const SharkLevel& row) const;

    // A table needs a row for 0 points, and rows in rising order whose numbers can be played with.
    void Check(const JsonPlace& place) const;
    // Throws a DataError naming the file and the key.
    static SharkGrowthConfig Load();
};
DESCRIBE_FIELDS(SharkGrowthConfig, levelInfo)

// The shark's action points, which fill with score and arm the super dash when they reach capacity. They are not
// clamped: they may rise past it.
struct ActionPoints {
    ReactiveProperty<int32_t> points;
    int32_t capacity = 100;

    bool AtCapacity() const { return points.Value() >= capacity; }
    void AddPoints(int32_t amount) { points.Set(points.Value() + amount); }
    void Reset() { points.Set(0); }
};
