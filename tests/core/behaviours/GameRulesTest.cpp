#include "core/behaviours/GameRules.h"

#include "support/EngineTest.h"

namespace {

using GameRulesTest = EngineTest;

TEST_F(GameRulesTest, RulesPassTogetherAndStopAtTheFirstThatFails) {
    EXPECT_TRUE(GameRules::Pass({}));
    std::vector<int> asked;
    const auto rule = [&](int index, bool answer) {
        return [&asked, index, answer] {
            asked.push_back(index);
            return answer;
        };
    };
    EXPECT_FALSE(GameRules::Pass({rule(0, true), rule(1, false), rule(2, true)}));
    EXPECT_EQ(asked, (std::vector{0, 1}));
    EXPECT_TRUE(GameRules::Pass({rule(3, true), rule(4, true)}));
}

TEST_F(GameRulesTest, ARestartStretchesTheRunningCountdownAndItEndsOnce) {
    GameRules::Cooldown cooldown(2, true);
    int done = 0;
    cooldown.Done.Add([&] { ++done; });
    EXPECT_TRUE(cooldown.IsCoolingDown());
    RunFor(1.5);
    cooldown.Restart();
    RunFor(1.95);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(cooldown.IsCoolingDown());
    RunFor(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(cooldown.IsCoolingDown());
    // It may end a hair below zero, so more than its length has passed.
    EXPECT_LE(cooldown.TimeRemaining, 0);
    EXPECT_GE(cooldown.TimeElapsed(), cooldown.maxTime);
    RunFor(3);
    EXPECT_EQ(done, 1);
}

TEST_F(GameRulesTest, AnIdleCooldownWaitsAndOneOfNoLengthEndsAtTheNextFrame) {
    GameRules::Cooldown idle(3);
    EXPECT_FALSE(idle.IsCoolingDown());
    EXPECT_EQ(idle.TimeElapsed(), 3);
    // Set from outside while idle, it starts nothing.
    idle.TimeRemaining = 1;
    int idleDone = 0;
    idle.Done.Add([&] { ++idleDone; });
    RunFor(2);
    EXPECT_EQ(idle.TimeRemaining, 1);
    EXPECT_EQ(idleDone, 0);
    // Restarted with time left on it but nothing counting, it counts a whole length rather than standing still.
    idle.Restart();
    RunFor(2.95);
    EXPECT_EQ(idleDone, 0);
    RunFor(0.1);
    EXPECT_EQ(idleDone, 1);

    GameRules::Cooldown instant(0);
    int done = 0;
    instant.Done.Add([&] { ++done; });
    instant.Restart();
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(GameRulesTest, ACooldownCanBeRestartedFromItsOwnEndAndStopsWhenItGoes) {
    auto cooldown = std::make_unique<GameRules::Cooldown>(1.0f, true);
    int done = 0;
    cooldown->Done.Add([&] {
        if (++done == 1)
            cooldown->Restart();
    });
    RunFor(1.05);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(cooldown->IsCoolingDown());
    RunFor(1);
    EXPECT_EQ(done, 2);

    cooldown->Restart();
    cooldown.reset();
    RunFor(2); // Nothing is left ticking on a cooldown that has gone.
}

TEST_F(GameRulesTest, ACooldownCountsGameTime) {
    GameRules::Cooldown cooldown(1, true);
    Time::SetScale(0.5f);
    RunFor(1.5);
    EXPECT_TRUE(cooldown.IsCoolingDown());
    RunFor(0.55);
    EXPECT_FALSE(cooldown.IsCoolingDown());
}

} // namespace
