/*
 * Checks that animators which begin disabled are switched on after differing delays, each between
 * the given minimum and maximum.
 */
#include "ui/effects/AnimStartOffset.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

using AnimStartOffsetTest = EngineTest;

TEST_F(AnimStartOffsetTest, StartsEachAnimatorWithinItsWindow) {
    std::vector<SceneObject*> buoys;
    for (int i = 0; i < 8; ++i)
        buoys.push_back(&Spawn("Buoy", [](SceneObject& root) {
            root.Add<Animator>().SetEnabled(false);
            auto& offset = root.Add<AnimStartOffset>();
            offset.minSec = 0.5f;
            offset.maxSec = 1;
        }));
    const auto enabled = [&] {
        return std::ranges::count_if(buoys, [](SceneObject* buoy) { return buoy->Get<Animator>().IsEnabled(); });
    };
    // The window runs from 0.5 s to 1 s. The checks fall at 0.45 s, before it; at 0.75 s, halfway,
    // where some but not all must have started; and at 1.05 s, after it.
    RunFor(0.45);
    EXPECT_EQ(enabled(), 0);
    RunFor(0.3);
    EXPECT_GT(enabled(), 0);
    EXPECT_LT(enabled(), 8);
    RunFor(0.3);
    EXPECT_EQ(enabled(), 8);
}
