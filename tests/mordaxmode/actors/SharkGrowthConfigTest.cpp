/*
 * Checks how growth points select a row of the shark's level table and which tables the loader
 * refuses. The lookups run on small tables built in code, the loading on the shipped file and on
 * JSON written inline.
 */
#include "mordaxmode/actors/SharkGrowthConfig.h"

#include "platform/data/Json.h"
#include "platform/data/JsonMapping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

SharkGrowthConfig Rows(std::initializer_list<int32_t> requirements) {
    SharkGrowthConfig config;
    // Requirements are the one column that differs between rows; the 1s elsewhere are filler.
    for (const int32_t requirement : requirements)
        config.levelInfo.push_back(
            {.growthRequirement = requirement, .baseHealth = 1, .basePower = 1, .baseSpeed = 1, .size = 1});
    return config;
}

TEST(SharkGrowthConfig, ARowAppliesFromItsRequirementAndTheLastRowIsItsOwnNext) {
    const SharkGrowthConfig config = Rows({0, 100, 300});
    struct Case {
        int32_t points;
        int32_t level;
    };
    // A requirement is an inclusive lower bound: 99 points stay on row 0 and 100 reach row 1. Past
    // the last requirement, 300, the last row holds however many points there are.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{350, 2}, Case{1'000'000, 2}})
        EXPECT_EQ(config.CurrentLevel(config.GetLevelInfo(c.points)), c.level) << c.points;
    EXPECT_EQ(config.GetLevelInfo(-1), nullptr);
    EXPECT_EQ(config.GetNextLevelInfo(config.levelInfo[0]).growthRequirement, 100);
    EXPECT_EQ(config.GetNextLevelInfo(config.levelInfo[2]).growthRequirement, 300);
    // A row that is not in the table yields -1 rather than a valid index.
    const SharkLevel stranger;
    EXPECT_EQ(config.CurrentLevel(&stranger), -1);
    EXPECT_EQ(config.levelInfo[1].ToString(), "pointReq: 100, HP: 1, Pow: 1, SPD: 1 Size: 1");
}

TEST(SharkGrowthConfig, TheShippedTableLoadsAndABadOneIsRefused) {
    const SharkGrowthConfig shipped = SharkGrowthConfig::Load();
    ASSERT_EQ(shipped.levelInfo.size(), 8u);
    EXPECT_EQ(shipped.levelInfo.back().growthRequirement, 150'000);

    // One fault per table: no rows at all, a first row that starts at 10 instead of 0, and a row
    // with zero health.
    for (const char* bad : {R"({"levelInfo": []})",
                            R"({"levelInfo": [{"growthRequirement": 10, "baseHealth": 1, "basePower": 1,
                                               "baseSpeed": 1, "size": 1}]})",
                            R"({"levelInfo": [{"growthRequirement": 0, "baseHealth": 0, "basePower": 1,
                                               "baseSpeed": 1, "size": 1}]})"}) {
        const Json json = Json::Parse(bad);
        SharkGrowthConfig config;
        EXPECT_THROW(ReadJson(JsonPlace(json, true), config), JsonError) << bad;
    }
}

} // namespace
