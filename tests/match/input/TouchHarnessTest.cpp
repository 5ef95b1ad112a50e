/*
 * Feeds finger, mouse button and cancel events through the engine's input queue and checks how
 * they come out as taps and holds. The tracker turns input into raw touch events, and the
 * processor sorts these by duration, writes its state to a text widget and raises events of its
 * own. The fixture logs those events as strings in the order they arrive, so one comparison covers
 * kind, finger, position and sequence. The last test skips touches and raises the joystick's
 * events directly, to check that a processor passes them on.
 */
#include "match/input/InputProcessor.h"
#include "match/input/OnscreenJoyStick.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Whole coordinates print without decimals, so {10, 20} gives "tap 1 (10, 20)", and the
// expectations match that text exactly.
std::string Said(std::string_view what, Vec2 at) {
    return fmt::format("{} ({}, {})", what, at.x, at.y);
}

// The harness as a scene places it, fed through the real input path.
class TouchHarness : public EngineTest {
protected:
    void Make(const char* platform) {
        // Set before the components exist, so anything they read while waking is already this
        // platform.
        Engine::Get<Settings>().Set("platform", platform);
        SceneObject& root = SceneObject::Create("harness");
        readout = &root.AddChild("output").Add<TextWidget>();
        tracker = &root.Add<TouchTrack>();
        processor = &root.AddWith<InputProcessor>([&](InputProcessor& made) {
            made.output = readout;
            made.touchTracker = tracker;
            // The tests press for 0.3 s or 0.6 s, far enough from this limit that the steps spent
            // on events do not matter.
            made.MaxTapTime = 0.5f;
        });
        processor->FingerOneTapped.Add([this](Vec2 at) { heard.push_back(Said("tap 1", at)); });
        processor->FingerOneHoldStarted.Add([this](Vec2 at) { heard.push_back(Said("hold 1", at)); });
        processor->FingerOneHoldReleased.Add([this] { heard.push_back("hold released 1"); });
        processor->FirstTouchPosition.Add([this](Vec2) { ++positionsWhileHeld; });
        processor->FingerTwoTapped.Add([this](Vec2 at) { heard.push_back(Said("tap 2", at)); });
        processor->FingerTwoHoldStarted.Add([this](Vec2 at) { heard.push_back(Said("hold 2", at)); });
        processor->FingerTwoHoldReleased.Add([this] { heard.push_back("hold released 2"); });
    }

    // Takes one step per event, so a Down and an Up sent by two calls never share a step.
    void Queue(InputEvent event) {
        Engine::Get<Input>().Queue(std::move(event));
        Step();
    }
    void Finger(FingerInput::Kind kind, Vec2 at, int finger = 0) { Queue(FingerInput{kind, at, finger}); }

    TextWidget* readout = nullptr;
    TouchTrack* tracker = nullptr;
    InputProcessor* processor = nullptr;
    std::vector<std::string> heard;
    int positionsWhileHeld = 0;
};

TEST_F(TouchHarness, AShortPressIsATapAndALongOneAHold) {
    for (const char* platform : {"android", "editor"}) {
        Restart();
        // The log and the counter belong to the fixture and outlive Restart, so they are emptied
        // by hand for each platform.
        heard.clear();
        positionsWhileHeld = 0;
        Make(platform);
        Finger(FingerInput::Kind::Down, {10, 20});
        EXPECT_EQ(readout->text, "Touched Finger 1");
        RunFor(0.3);
        Finger(FingerInput::Kind::Up, {10, 20});
        EXPECT_EQ(readout->text, "Tap Released Finger 1");
        EXPECT_THAT(heard, ElementsAre("tap 1 (10, 20)")) << platform;
        EXPECT_EQ(positionsWhileHeld, 0);

        heard.clear();
        Finger(FingerInput::Kind::Down, {30, 40});
        RunFor(0.6);
        // The hold is announced while the finger is still down, as soon as the limit has passed,
        // not on release.
        EXPECT_EQ(readout->text, "Hold started. Finger 1");
        // Moves only after the hold began, so the log keeps the press position (30, 40) and the
        // release carries none.
        Finger(FingerInput::Kind::Move, {35, 45});
        Finger(FingerInput::Kind::Up, {35, 45});
        EXPECT_EQ(readout->text, "Hold Released Finger 1");
        EXPECT_THAT(heard, ElementsAre("hold 1 (30, 40)", "hold released 1")) << platform;
        EXPECT_GT(positionsWhileHeld, 0) << platform;
    }
}

TEST_F(TouchHarness, TheSecondFingerOrTheRightButtonIsFingerTwo) {
    Make("android");
    // This finger stays down throughout. By the end of RunFor it has become a hold too, and it is
    // logged before finger two's because it was pressed earlier.
    Finger(FingerInput::Kind::Down, {10, 10});
    Finger(FingerInput::Kind::Down, {50, 50}, 1);
    EXPECT_EQ(readout->text, "Touched Finger 2");
    Finger(FingerInput::Kind::Up, {50, 50}, 1);
    EXPECT_THAT(heard, ElementsAre("tap 2 (50, 50)"));
    Finger(FingerInput::Kind::Down, {60, 60}, 1);
    RunFor(0.6);
    EXPECT_EQ(readout->text, "Hold Started! Finger 2");
    // Hiding the joystick lets go of the second finger.
    int hidden = 0;
    processor->OnJoyStickHidden.Add([&] { ++hidden; });
    // Only finger two is let go: the log gains "hold released 2" but no "hold released 1".
    processor->JoyStickHidden();
    EXPECT_THAT(heard, ElementsAre("tap 2 (50, 50)", "hold 1 (10, 10)", "hold 2 (60, 60)", "hold released 2"));
    EXPECT_EQ(hidden, 1);

    Restart();
    heard.clear();
    Make("editor");
    Finger(FingerInput::Kind::Down, {10, 10});
    Queue(KeyInput{Key::MouseRight, true});
    // The pointer moves while the right button is down, yet the tap is reported where the button
    // was pressed, at (10, 10). The left press gives neither a tap nor a hold, being unreleased
    // and only a few steps old.
    Finger(FingerInput::Kind::Move, {20, 20});
    Queue(KeyInput{Key::MouseRight, false});
    EXPECT_THAT(heard, ElementsAre("tap 2 (10, 10)"));
}

TEST_F(TouchHarness, NothingIsReportedWhileTimeStandsStillAndACancelIsNoRelease) {
    Make("android");
    std::vector<std::string> raw;
    tracker->FirstTouchPressed.Add([&](Vec3) { raw.push_back("pressed"); });
    tracker->FingerOnePosition.Add([&](Vec3) { raw.push_back("position"); });
    tracker->FirstTouchReleased.Add([&] { raw.push_back("released"); });

    Time::SetScale(0);
    Finger(FingerInput::Kind::Down, {10, 10});
    // Lifted while time is still stopped, so no finger is left down to be picked up when time runs
    // again.
    Finger(FingerInput::Kind::Up, {10, 10});
    EXPECT_THAT(raw, IsEmpty());
    Time::SetScale(1);

    Finger(FingerInput::Kind::Down, {10, 10});
    // The press gave "pressed" and "position" in its own step. The cancel adds nothing, so a
    // subscriber must not count on a release for every press.
    Queue(ReleaseAllInput{});
    EXPECT_THAT(raw, ElementsAre("pressed", "position"));
}

TEST_F(TouchHarness, TheJoystickIsPassedOnAndCanBeHidden) {
    Make("android");
    auto& stick = SceneObject::Create("joystick").Add<OnscreenJoyStick>();
    // A second processor on the same tracker. The one from Make has no joystick and takes no part
    // here.
    auto& heardStick = SceneObject::Create("reader").AddWith<InputProcessor>([&](InputProcessor& made) {
        made.touchTracker = tracker;
        made.joyStick = stick;
    });
    std::vector<float> deflections;
    heardStick.OnJoyStick.Add([&](Vec2 direction, float deflection) {
        EXPECT_EQ(direction, Vec2(0, 1));
        deflections.push_back(deflection);
    });
    int hidden = 0;
    heardStick.OnJoyStickHidden.Add([&] { ++hidden; });

    stick.JoyStickMoved.Invoke({0, 1}, 0.75f);
    stick.OnJoyStickHidden.Invoke();
    EXPECT_THAT(deflections, ElementsAre(0.75f));
    EXPECT_EQ(hidden, 1);
    // Switches off the joystick's own object, which is why its own active flag is read and not the
    // reader's.
    heardStick.DisableUI();
    EXPECT_FALSE(stick.Object().IsActiveSelf());
}

} // namespace
