/*
 * Checks the resident and peak memory readings against a block of 64 MiB that the test itself
 * fills.
 */
#include "platform/base/ProcessMemory.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ProcessMemoryTest, CountsWhatTheProcessTouchesAndTheMostItEverHeld) {
    const std::optional<double> before = ResidentMemoryMiB();
    ASSERT_TRUE(before.has_value());
    EXPECT_GT(*before, 0);

    constexpr size_t size = 64 << 20;
    const std::vector<char> block(size, 1); // Resident once written.
    const std::optional<double> after = ResidentMemoryMiB();
    EXPECT_EQ(block[size / 2], 1);
    ASSERT_TRUE(after.has_value());
    // The margin under 64 allows for other memory being given back in between.
    EXPECT_GT(*after, *before + 48);
    EXPECT_GE(PeakResidentMemoryMiB().value_or(0), *after);
}
