/*
 * Feeds finger and key events to the engine's input, steps frames, and compares what the gesture
 * components report through their events. Most gesture tests run once as "editor" and once as
 * "android", and each pass restarts the engine, sets the platform and only then makes its gesture.
 * Positions are picked to fall just inside or outside a limit, so the distances between them
 * matter more than the coordinates.
 */
#include "core/gestures/DragGesture.h"
#include "core/gestures/KeyboardInput.h"
#include "core/gestures/SwipeGesture.h"
#include "core/gestures/TapGesture.h"
#include "core/gestures/TouchGesture.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Drives the gestures through the real input path: each press, move and release takes effect in its own step.
class Gestures : public EngineTest {
protected:
    // Call this before Make, since the step in there is where a drag gesture settles on its input
    // for the platform.
    void RunOn(const char* platform) { Engine::Get<Settings>().Set("platform", platform); }

    void Finger(FingerInput::Kind kind, Vec2 position, int finger = 0) {
        Engine::Get<Input>().Queue(FingerInput{kind, position, finger});
        Step();
    }
    void Press(Vec2 position, int finger = 0) { Finger(FingerInput::Kind::Down, position, finger); }
    void MoveTo(Vec2 position, int finger = 0) { Finger(FingerInput::Kind::Move, position, finger); }
    void Release(Vec2 position, int finger = 0) { Finger(FingerInput::Kind::Up, position, finger); }

    template <class Kind>
    Kind& Make() {
        Kind& gesture = SceneObject::Create("gestures").Add<Kind>();
        Step(); // A drag gesture picks its input in its first frame.
        return gesture;
    }
};

// The mouse and a finger look alike to the game, so each gesture must read both ways alike.
constexpr const char* platforms[] = {"editor", "android"};

TEST_F(Gestures, ADragReportsEveryFrameBeyondTheThresholdAndEndsOnlyThere) {
    for (const char* platform : platforms) {
        Restart();
        RunOn(platform);
        auto& drag = Make<DragGesture>();
        std::vector<DragGestureArgs> reports;
        std::vector<Vec2> ends;
        drag.DragStarted.Add([&](const DragGestureArgs& args) { reports.push_back(args); });
        drag.DragEnded.Add([&](Vec2 end) { ends.push_back(end); });

        Press({0, 0});
        MoveTo({5, 5});
        // (5, 5) is about 7.1 from the start and must stay silent, while (5, 12) is exactly 13
        // away and must be reported. The threshold lies between the two.
        EXPECT_THAT(reports, IsEmpty()) << platform;
        MoveTo({5, 12});
        Step(); // Held still: the mouse keeps reporting, a finger only as it moves.
        Release({5, 12});
        // The number of reports differs between the platforms because of the still frame, so only
        // the last one is compared. The assertion stops the test here, as back() on an empty
        // vector is undefined.
        ASSERT_FALSE(reports.empty()) << platform;
        const DragGestureArgs& last = reports.back();
        EXPECT_FLOAT_EQ(last.distance, 13);
        // The direction points from the finger back to the start, hence the minus signs: (0 - 5) /
        // 13 and (0 - 12) / 13.
        EXPECT_NEAR(last.directionFromStartPosition.x, -5.0f / 13, 1e-6);
        EXPECT_NEAR(last.directionFromStartPosition.y, -12.0f / 13, 1e-6);
        EXPECT_EQ(last.startPosition, Vec2(0, 0));
        EXPECT_EQ(last.endPosition, Vec2(5, 12));
        EXPECT_THAT(ends, ElementsAre(Vec2(5, 12))) << platform;

        // Dragged out and back within reach of the start: no end.
        reports.clear();
        Press({100, 100});
        // 30 away is well beyond the threshold and gives reports. The release at (104, 103) is
        // only 5 from the start, so ends still holds just the first drag.
        MoveTo({130, 100});
        MoveTo({104, 103});
        Release({104, 103});
        EXPECT_FALSE(reports.empty()) << platform;
        EXPECT_THAT(ends, ElementsAre(Vec2(5, 12))) << platform;
    }
}

TEST_F(Gestures, ASwipeMustGoBeyondItsDistanceAndIsNeverTheLastOneAgain) {
    for (const char* platform : platforms) {
        Restart();
        RunOn(platform);
        auto& swipe = Make<SwipeGesture>();
        std::vector<SwipeGestureArgs> swipes;
        swipe.SwipeReceived.Add([&](SwipeGesture& sender, const SwipeGestureArgs& args) {
            EXPECT_EQ(&sender, &swipe);
            swipes.push_back(args);
        });

        const auto swipeBy = [&](Vec2 from, Vec2 by) {
            Press(from);
            MoveTo(from + by);
            Release(from + by);
        };
        // The default distance is a strict limit: moves of exactly 10, along either axis, are no
        // swipe, and 11 is one.
        swipeBy({50, 50}, {10, 0});
        swipeBy({50, 50}, {0, -10});
        EXPECT_THAT(swipes, IsEmpty()) << platform;
        swipeBy({50, 50}, {0, 11});
        ASSERT_EQ(swipes.size(), 1u) << platform;
        EXPECT_EQ(swipes[0].endPos, Vec2(50, 61));
        EXPECT_FLOAT_EQ(swipes[0].distance, 11);
        // The finger moved towards larger y, yet the direction is (0, -1), since it runs from the
        // end back to the start as it does for a drag.
        EXPECT_EQ(swipes[0].direction, Vec2(0, -1));

        // A touch let go where it went down is no swipe, whatever the one before did.
        Press({300, 300});
        Release({300, 300});
        EXPECT_EQ(swipes.size(), 1u) << platform;
    }
}

struct Tap {
    Vec2 position;
    int finger = 0;
    // ElementsAre compares whole taps with this, so a tap must match in both position and finger.
    bool operator==(const Tap&) const = default;
};

class Taps : public Gestures {
protected:
    TapGesture& MakeTaps() {
        auto& tap = Make<TapGesture>();
        tap.TapReceived.Add([this](Vec2 position, int finger) { taps.push_back({position, finger}); });
        tap.TapEnded.Add([this](Vec2 position, int finger) { ends.push_back({position, finger}); });
        return tap;
    }

    // These belong to the fixture and not to the engine, so Restart does not empty them. Tests
    // that loop over platforms have to clear taps themselves, or counts from the previous pass
    // carry over.
    std::vector<Tap> taps, ends;
};

TEST_F(Taps, ATapCountsFromItsStartWhenItStaysNear) {
    RunOn("android");
    auto& tap = MakeTaps();
    Press({20, 20}, 3);
    // 12 away from the press is too far for a tap; the second try moves only 5 and counts.
    MoveTo({20, 32}, 3);
    Release({20, 32}, 3);
    EXPECT_THAT(taps, IsEmpty());

    Press({20, 20}, 3);
    MoveTo({20, 25}, 3);
    Release({20, 25}, 3);
    // The tap is reported where the finger went down, (20, 20), not where it lifted, (20, 25).
    EXPECT_THAT(taps, ElementsAre(Tap{{20, 20}, 3}));

    // A maximum of 0 switches the distance check off, so even a release at (400, 400) counts,
    // reported at its start.
    tap.maxTapDistance = 0;
    Press({0, 0});
    Release({400, 400});
    EXPECT_THAT(taps, ElementsAre(Tap{{20, 20}, 3}, Tap{{0, 0}, 0}));
}

TEST_F(Taps, TheRateLimitHoldsBackATapThatComesTooSoon) {
    for (const bool isTouch : {false, true}) {
        for (const char* platform : platforms) {
            Restart();
            RunOn(platform);
            taps.clear();
            auto& tap = MakeTaps();
            tap.IsTouch = isTouch;
            tap.minTimeBetweenTouches = 0.5f;
            Press({10, 10});
            Release({10, 10});
            // 0.2 seconds and a few frames are still below the limit of 0.5, so the next tap is
            // held back.
            RunFor(0.2);
            Press({10, 10});
            Release({10, 10});
            EXPECT_EQ(taps.size(), 1u) << platform << (isTouch ? " in touch mode" : "");
            // Now more than 0.5 seconds have passed since the tap that counted, so the third one
            // is reported.
            RunFor(0.5);
            Press({10, 10});
            Release({10, 10});
            EXPECT_EQ(taps.size(), 2u) << platform << (isTouch ? " in touch mode" : "");
        }
    }
}

TEST_F(Taps, APressLongerThanTheTapTimeIsNoTap) {
    for (const char* platform : platforms) {
        Restart();
        RunOn(platform);
        taps.clear();
        auto& tap = MakeTaps();
        tap.maxTapTime = 0.5f;
        Press({10, 10});
        RunFor(0.6);
        Release({10, 10});
        EXPECT_THAT(taps, IsEmpty()) << platform;

        Press({10, 10});
        // The release takes a step of its own, which adds to the length of the press; 0.45 leaves
        // room for that below the limit of 0.5.
        RunFor(0.45);
        Release({10, 10});
        EXPECT_EQ(taps.size(), 1u) << platform;
    }
}

TEST_F(Taps, TouchModeReportsAsTheFingerGoesDownAndAgainAsItLifts) {
    RunOn("android");
    auto& tap = MakeTaps();
    tap.IsTouch = true;
    auto& touches = Make<TouchGesture>();
    std::vector<Vec2> touched;
    touches.TouchReceived.Add([&](Vec2 position) { touched.push_back(position); });

    Press({7, 8}, 2);
    // The finger is still down here, so the report came from the press and did not wait for the
    // release.
    EXPECT_THAT(taps, ElementsAre(Tap{{7, 8}, 2}));
    EXPECT_THAT(touched, ElementsAre(Vec2(7, 8)));
    MoveTo({70, 80}, 2);
    Release({70, 80}, 2);
    // TapEnded gives the place where the finger lifted, however far it moved. The lift adds no
    // second tap, so taps stays at one.
    EXPECT_THAT(ends, ElementsAre(Tap{{70, 80}, 2}));
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Gestures, KeysReportADirectionWhileHeldAndOnceMoreWhenLetGo) {
    auto& keyboard = SceneObject::Create("keys").Add<KeyboardInput>();
    keyboard.upKey = Key::W;
    keyboard.downKey = Key::S;
    keyboard.leftKey = Key::A;
    keyboard.rightKey = Key::D;
    std::vector<Vec2> reports;
    keyboard.RegisteredActions.Add([&](Vec2 direction) { reports.push_back(direction); });
    auto& input = Engine::Get<Input>();

    Step(2);
    EXPECT_THAT(reports, IsEmpty());
    // Both keys are queued before the next step, so they take effect together and no report shows
    // W alone.
    input.Queue(KeyInput{Key::W, true});
    input.Queue(KeyInput{Key::D, true});
    Step(2);
    // There is one report for each step while keys are held. Up gives y = 1 and right gives x =
    // -1.
    EXPECT_THAT(reports, ElementsAre(Vec2(-1, 1), Vec2(-1, 1)));

    reports.clear();
    input.Queue(KeyInput{Key::D, false});
    input.Queue(KeyInput{Key::S, true});
    Step(3);
    // W is still held, so it and S cancel out, and with D released x is 0 too. The zero direction
    // is reported once over three steps and then the component falls silent, unlike a held
    // direction, which repeats.
    EXPECT_THAT(reports, ElementsAre(Vec2(0, 0)));
}

} // namespace
