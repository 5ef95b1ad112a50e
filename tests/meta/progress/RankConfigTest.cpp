/*
 * Tests the rank list: which rank an amount of experience falls into, how the two authoring
 * helpers fill in thresholds, and which lists the reader refuses. WithThresholds builds small
 * lists in memory, so the lookup test does not depend on the shipped ranks.
 */
#include "meta/progress/RankConfig.h"

#include "platform/data/DataFile.h"

#include <gtest/gtest.h>

namespace {

RankConfig WithThresholds(std::initializer_list<int> thresholds) {
    RankConfig config;
    for (const int threshold : thresholds)
        config.ranks.push_back({"rank" + std::to_string(threshold), threshold});
    return config;
}

} // namespace

TEST(RankConfigTest, ARankHoldsExperienceBelowItsThresholdAndTheLastHoldsAllBeyond) {
    const RankConfig config = WithThresholds({50, 100, 150});
    // A threshold is the first value outside its rank: 49 is still in the rank of 50, while 50 is
    // in the next. From 150 on there is no next rank, so the last one answers.
    for (const auto& [experience, threshold] :
         {std::pair{0, 50}, {49, 50}, {50, 100}, {149, 150}, {150, 150}, {1'000'000, 150}})
        EXPECT_EQ(config.GetRank(experience).pointsToAquire, threshold) << experience;
}

TEST(RankConfigTest, TheAuthoringHelpersSpaceTheThresholds) {
    RankConfig config;
    config.GenerateAllLevels();
    ASSERT_EQ(config.ranks.size(), 20u);
    EXPECT_EQ(config.ranks.front().pointsToAquire, 50);
    EXPECT_EQ(config.ranks.back().pointsToAquire, 1000);

    RankConfig four = WithThresholds({1, 2, 3, 4});
    // The step itself grows by 100 from rank to rank: 100, then +200, +300 and +400. The old
    // thresholds are overwritten, and just the number of ranks counts.
    four.GenerateNewValues(100);
    std::vector<int> thresholds;
    for (const rank& each : four.ranks)
        thresholds.push_back(each.pointsToAquire);
    EXPECT_EQ(thresholds, (std::vector<int>{100, 300, 600, 1000}));
}

TEST(RankConfigTest, TheShippedRanksAreTwentyInOrderAndABadListIsRefused) {
    const auto shipped = LoadDataFile<RankConfig>("ranks.json");
    EXPECT_EQ(shipped.ranks.size(), 20u);

    // An empty list leaves the lookup no rank to answer with, and falling thresholds break the
    // order it depends on.
    for (const char* text : {R"({"ranks":[]})", R"({"ranks":[{"pointsToAquire":100},{"pointsToAquire":50}]})"}) {
        RankConfig config;
        EXPECT_THROW(ReadJson(JsonPlace(Json::Parse(text), true), config), JsonError) << text;
    }
}
