/*
 * Loads the shark's level table, checks it, and finds rows by points or by position. Rows are
 * handed out as pointers into levelInfo and recognised by address, which ties the lookups
 * together.
 */
#include "mordaxmode/actors/SharkGrowthConfig.h"

#include "platform/data/DataFile.h"
#include "platform/data/JsonMapping.h"

#include <fmt/format.h>

std::string SharkLevel::ToString() const {
    return fmt::format("pointReq: {}, HP: {}, Pow: {}, SPD: {} Size: {}", growthRequirement, baseHealth, basePower,
                       baseSpeed, size);
}

// Takes the highest requirement that the points meet: with rows at 0, 100 and 300, 250 points give
// the row at 100. Points below every requirement give null.
const SharkLevel* SharkGrowthConfig::GetLevelInfo(int32_t growthPoints) const {
    const SharkLevel* best = nullptr;
    for (const SharkLevel& row : levelInfo)
        if (row.growthRequirement <= growthPoints && (!best || row.growthRequirement > best->growthRequirement))
            best = &row;
    return best;
}

// Compares addresses, not contents, so a copy of a row gives -1.
int32_t SharkGrowthConfig::CurrentLevel(const SharkLevel* row) const {
    for (size_t i = 0; i < levelInfo.size(); ++i)
        if (&levelInfo[i] == row)
            return static_cast<int32_t>(i);
    return -1;
}

SharkLevel SharkGrowthConfig::GetNextLevelInfo(const SharkLevel& row) const {
    const int32_t index = CurrentLevel(&row);
    // The last row, or one from outside the table, is its own next; Grow relies on this at the top
    // level.
    if (index < 0 || static_cast<size_t>(index) + 1 >= levelInfo.size())
        return row;
    return levelInfo[static_cast<size_t>(index) + 1];
}

void SharkGrowthConfig::Check(const JsonPlace& place) const {
    // Guarantees that a shark with 0 points finds a row, without which StartRoutine throws.
    place.Require(!levelInfo.empty() && levelInfo.front().growthRequirement <= 0, "levelInfo",
                  "a first row that needs no points");
    const JsonPlace rows = place.At("levelInfo");
    for (size_t i = 0; i < levelInfo.size(); ++i) {
        const SharkLevel& row = levelInfo[i];
        const JsonPlace at = rows.At(i);
        // Rising requirements make a row's index agree with its rank, as GetNextLevelInfo needs.
        if (i > 0)
            at.Require(row.growthRequirement > levelInfo[i - 1].growthRequirement, "growthRequirement",
                       "more than the row before");
        at.Require(row.baseHealth > 0, "baseHealth", "a health above 0");
        at.Require(row.basePower > 0, "basePower", "a power above 0");
        at.Require(row.baseSpeed > 0, "baseSpeed", "a speed above 0");
        at.Require(row.size > 0, "size", "a size above 0");
        at.Require(row.healthXPScale > 0 && row.actionBarScale > 0, "healthXPScale", "bar scales above 0");
    }
}

SharkGrowthConfig SharkGrowthConfig::Load() {
    return LoadDataFile<SharkGrowthConfig>("shark_levels.json");
}
