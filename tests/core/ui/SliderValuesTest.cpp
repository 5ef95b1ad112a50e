/*
 * Checks the difference between two slider values and the progress made from the first.
 */
#include "core/ui/SliderValues.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(SliderValues, DifferencesAreTakenAsIntegersThatWrap) {
    const SliderValues experience{.prevVal = 100, .nextVal = 250};
    EXPECT_EQ(experience.Delta(), 150);
    EXPECT_EQ(experience.Prog(175), 75);
    EXPECT_EQ(SliderValues{}.Delta(), 0);

    DataValues account;
    account.prevVal = INT_MIN;
    account.nextVal = INT_MAX;
    // The true difference, 2^32 - 1, wraps to -1 in 32 bits.
    EXPECT_EQ(account.Delta(), -1);
}

} // namespace
