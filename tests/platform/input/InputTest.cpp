/*
 * Checks how queued raw input becomes what the game sees step by step: buttons, Back, the pointer,
 * touches and steering. A test queues events, then lets steps run and asks Input after each one.
 * Input remembers what is held between steps, so the order of presses, repeats and releases
 * decides the answers. Blocking and typing change what the game gets from the same events.
 */
#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    Input& input = Engine::Get<Input>();

    // How many of the next steps see it happen.
    int StepsThat(const std::function<bool()>& happens, int steps = 6) {
        // Looks after each step and not just once, so that an event reported twice, or late, shows
        // in the count.
        int count = 0;
        for (int i = 0; i < steps; ++i) {
            Step();
            count += happens() ? 1 : 0;
        }
        return count;
    }
    int Fires() {
        return StepsThat([this] { return input.ButtonWentDown("Fire1"); });
    }
};

TEST_F(InputTest, OnePressCountsOnceHoweverManyPathsReportIt) {
    // The key, its repeats while held, and the pad's button all at once.
    input.Queue(KeyInput{Key::Space, true});
    input.Queue(KeyInput{Key::PadFire, true});
    input.Queue(KeyInput{Key::Space, true});
    EXPECT_EQ(Fires(), 1);
    // Space has not been let go since the first press, so another down is a repeat.
    input.Queue(KeyInput{Key::Space, true});
    EXPECT_EQ(Fires(), 0) << "a repeat is no press";
    input.Queue(KeyInput{Key::Space, false});
    input.Queue(KeyInput{Key::PadFire, true});
    EXPECT_EQ(Fires(), 0) << "the pad's button was held all along";
    // With the last path let go, and a step to see it, the next press counts afresh.
    input.Queue(KeyInput{Key::PadFire, false});
    Step();

    // Pressed and let go before a step could see it: the press still counts, once.
    input.QueueKeyPress(Key::Space);
    EXPECT_EQ(Fires(), 1);
    input.QueueKeyPress(Key::Escape);
    EXPECT_EQ(StepsThat([this] { return input.BackWentDown(); }), 1) << "Escape is Back";
}

TEST_F(InputTest, ATapIsOnePressAndOneRelease) {
    input.QueueTap({100, 200});
    // Queued together, the taps must still be spread over steps; folded into one step they would
    // count as one.
    input.QueueTap({100, 200});
    EXPECT_EQ(StepsThat([this] { return input.PointerWentDown(); }), 2) << "two taps, each seen";
    input.QueueTap({100, 200});
    EXPECT_EQ(StepsThat([this] { return input.PointerWentUp(); }), 1);
    EXPECT_EQ(input.PointerPosition(), (Vec2{100, 200}));
}

TEST_F(InputTest, TheMouseIsFingerZeroAndOtherFingersAreTheirOwn) {
    input.Queue(FingerInput{FingerInput::Kind::Down, {10, 10}, 0});
    input.Queue(FingerInput{FingerInput::Kind::Down, {300, 300}, 1});
    Step();
    ASSERT_EQ(input.Touches().size(), 2);
    input.Queue(FingerInput{FingerInput::Kind::Move, {320, 330}, 1});
    // The lifted finger stays in the list for the step that reports its release, so the other is
    // still at index 1 below. It is gone one step later.
    input.Queue(FingerInput{FingerInput::Kind::Up, {10, 10}, 0});
    Step();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Moved);
    // From (300, 300) to (320, 330).
    EXPECT_EQ(input.Touches()[1].delta, (Vec2{20, 30}));
    Step();
    ASSERT_EQ(input.Touches().size(), 1);
    EXPECT_EQ(input.PointerPosition(), (Vec2{320, 330})) << "the finger left is now the pointer";
}

TEST_F(InputTest, SteeringKeysAreAControllerLikeTheStick) {
    EXPECT_FALSE(input.IsControllerConnected());
    input.Queue(KeyInput{Key::W, true});
    input.Queue(KeyInput{Key::Right, true});
    Step();
    EXPECT_TRUE(input.IsControllerConnected());
    // One key up and one to the right make a vector of length √2; brought back to length 1, each
    // part is about 0.707.
    EXPECT_NEAR(input.Axis("Horizontal"), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(input.Axis("Vertical"), std::sqrt(0.5f), 1e-5f) << "two keys steer no harder than one";
    input.Queue(KeyInput{Key::W, false});
    input.Queue(KeyInput{Key::Right, false});
    // Queued after the keys are let go, so that the stick alone steers.
    input.Queue(StickInput{{0, -0.5f}});
    Step();
    EXPECT_EQ(input.Steering(), (Vec2{0, -0.5f}));
    // An unknown name throws, so a misspelt one cannot pass for an axis at rest.
    EXPECT_THROW(input.Axis("Sideways"), std::invalid_argument);
    EXPECT_THROW(input.ButtonWentDown("Fire2"), std::invalid_argument);
}

TEST_F(InputTest, TypingANameMakesNoControllerOfTheKeyboard) {
    input.wantsTyping = true;
    input.QueueKeyPress(Key::W);
    input.QueueKeyPress(Key::A);
    // Enough steps for both presses to be taken while typing is still on.
    Step(4);
    EXPECT_FALSE(input.IsControllerConnected());
    input.wantsTyping = false;
    input.QueueKeyPress(Key::A);
    Step(2);
    EXPECT_TRUE(input.IsControllerConnected());
}

TEST_F(InputTest, WhatHappensUnderACoverNeverReachesTheGame) {
    input.Queue(KeyInput{Key::Space, true});
    Step();
    // No release of Space is queued: blocking alone must make it look let go.
    input.SetBlocked(true);
    input.Queue(KeyInput{Key::Escape, true});
    Step();
    EXPECT_FALSE(input.IsHeld(Key::Space)) << "the game sees everything let go";
    EXPECT_FALSE(input.BackWentDown());
    EXPECT_TRUE(input.Unblocked().BackWentDown()) << "the cover itself hears Back";
    input.SetBlocked(false);
    input.Queue(KeyInput{Key::Escape, true}); // The key repeats as it is held on.
    // Escape went down under the cover and has not been released, so lifting the cover must not
    // turn its repeat into a press.
    EXPECT_EQ(StepsThat([this] { return input.BackWentDown(); }), 0);
}

} // namespace
