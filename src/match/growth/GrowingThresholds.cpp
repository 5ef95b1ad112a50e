#include "match/growth/GrowingThresholds.h"

#include "platform/data/DataFile.h"

void GrowingThresholds::GenerateBulletSpeeds() {
    // Walks the rows with the running speed, then puts the first speed back, as the editor command always has.
    for (GrowInfo& row : boatGrowth) {
        row.bulletSpeed = firstBulletSpeed;
        firstBulletSpeed += bulletSpeedIncrement;
    }
    if (!boatGrowth.empty())
        firstBulletSpeed = boatGrowth.front().bulletSpeed;
}

GrowingThresholds GrowingThresholds::Load() {
    return LoadDataFile<GrowingThresholds>("growth.json");
}

void GrowingThresholds::Check(const JsonPlace& place) const {
    place.Require(boatGrowth.size() >= minimumRows, "boatGrowth", "at least 3 rows");
    place.Require(sharkGrowth.size() >= minimumRows, "sharkGrowth", "at least 3 rows");
    // A level is left when the score exceeds its row, so the rows that can be left must rise. The last never is.
    const auto checkRows = [&](const auto& rows, std::string_view key) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const JsonPlace row = place.At(key).At(i);
            if (i > 0 && i + 1 < rows.size() && rows[i].score <= rows[i - 1].score)
                row.At("score").Fail("a score above the row before");
            if (rows[i].size <= 0)
                row.At("size").Fail("a size above 0");
        }
    };
    checkRows(boatGrowth, "boatGrowth");
    checkRows(sharkGrowth, "sharkGrowth");
    for (size_t i = 0; i < sharkGrowth.size(); ++i)
        if (sharkGrowth[i].health <= 0)
            place.At("sharkGrowth").At(i).At("health").Fail("a health above 0");
}

void GrowingThresholds::CheckSharkHealths(const SharkConfig& shark) const {
    for (size_t i = 0; i < sharkGrowth.size(); ++i)
        if (const int wanted = shark.HealthAt(static_cast<int>(i)); sharkGrowth[i].health != wanted)
            throw DataError(
                fmt::format("growth.json: sharkGrowth[{}].health: expected {}, the health of its level", i, wanted));
}
