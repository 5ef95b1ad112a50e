/*
 * Checks how TimeManagement lowers, holds and restores the global time scale. The fixture steps
 * the engine and records each new scale in one list, where the end of the hold adds -1, so a
 * single comparison covers both the values and their order.
 */
#include "flow/time/TimeManagement.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

namespace {

class TimeEffects : public EngineTest {
protected:
    TimeManagement& Make() {
        auto& effect = SceneObject::Create("time").Add<TimeManagement>();
        effect.ReturnTimeToNormal.Add([this] { scales.push_back(-1); });
        return effect;
    }

    // Every change of the time scale, with -1 where the hold ended.
    void Watch(double seconds) {
        // Rounds because the product may fall just short of a whole step: at 60 steps a second,
        // 0.35 s should give 21, not 20.
        for (int step = 0; step < RoundToInt(seconds * Time::TargetFrameRate()); ++step) {
            Step();
            if (Time::Scale() != lastScale)
                scales.push_back(lastScale = Time::Scale());
        }
    }

    std::vector<float> scales;
    // Kept between calls of Watch, so a scale that is merely held is not recorded again by the
    // next call.
    float lastScale = 1;
};

// Down by 0.3 each 0.1 s: 0.7, 0.4, then 0.1, which is raised to the floor of 0.2. Recovery adds
// 0.5 to that 0.1, not to the floor, giving 0.6 and then 1.1, capped at 1.
TEST_F(TimeEffects, StepsDownToTheFloorHoldsAndStepsBackCountingFromBelowIt) {
    auto& effect = Make();
    effect.slowdownPercent = 0.2f;
    effect.reductionPercent = 0.3f;
    effect.reductionTimeSpeed = 0.1f;
    effect.timePause = 0.5f;
    effect.recoveryPercent = 0.5f;
    effect.recoveryTimeSpeed = 0.1f;
    effect.SlowDownToStopTime();
    Watch(0.35);
    EXPECT_THAT(scales, ElementsAre(FloatEq(0.7f), FloatEq(0.4f), FloatEq(0.2f)));
    // The hold is in real time, untouched by the scale of 0.2.
    Watch(0.4);
    // About 0.75 s in, the hold that began near 0.3 s has not yet run its 0.5 s.
    EXPECT_EQ(scales.size(), 3u);
    Watch(0.3);
    EXPECT_THAT(scales, ElementsAre(FloatEq(0.7f), FloatEq(0.4f), FloatEq(0.2f), -1, FloatEq(0.6f), 1));
}

TEST_F(TimeEffects, TurnedOffTheSlowDownHoldsUntilTimeIsRestored) {
    auto& effect = Make();
    effect.slowdownPercent = 0.2f;
    effect.reductionPercent = 0.3f;
    effect.reductionTimeSpeed = 0.1f;
    effect.SlowDownToStopTime();
    Watch(0.15);
    effect.TurnOff();
    Watch(5);
    // Neither a further drop nor a -1 in five seconds: the scale stays at 0.7.
    EXPECT_THAT(scales, ElementsAre(FloatEq(0.7f)));
    effect.NormalTime();
    EXPECT_EQ(Time::Scale(), 1);
    effect.Stoptime();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TimeEffects, WaitingForATapHoldsUntilAFingerIsDown) {
    for (const bool isAlreadyDown : {false, true}) {
        // The previous pass ends with a finger down and a filled list, so both the engine and the
        // fixture's records start afresh.
        Restart();
        scales.clear();
        lastScale = 1;
        auto& input = Engine::Get<Input>();
        if (isAlreadyDown) {
            input.Queue(FingerInput{FingerInput::Kind::Down, {5, 5}});
            Step();
        }
        auto& effect = Make();
        // With the floor at 1 the scale never changes, which leaves the -1 as the only possible
        // entry.
        effect.slowdownPercent = 1; // Already at the floor.
        effect.waitForScreenTap = true;
        effect.recoveryPercent = 1;
        effect.SlowDownToStopTime();
        EXPECT_TRUE(Logged("Using MOBILE"));
        Watch(1);
        if (!isAlreadyDown) {
            EXPECT_THAT(scales, IsEmpty());
            input.Queue(FingerInput{FingerInput::Kind::Down, {5, 5}});
            Watch(0.1);
        }
        EXPECT_THAT(scales, ElementsAre(-1)) << (isAlreadyDown ? "already down" : "pressed later");
    }
}

} // namespace
