/*
 * Drives the game's on-screen joystick with queued finger, stick and key events and checks what
 * its subscribers hear. The fixture builds one joystick and gathers its reports in shared members:
 * a list for steering and counters for taps, releases and double taps. A test sends an event, the
 * engine steps until the queue is drained, and the test then reads those members or the positions
 * of the joystick and its knob. The totals run on through a whole test, so an expected count
 * includes earlier presses.
 */
#include "match/input/OnscreenJoyStick.h"
#include "content/screens/Builders.h"
#include "content/screens/JoystickPanel.h"
#include "match/input/UITouchTracker.h"
#include "platform/widgets/WidgetTest.h"

namespace {

// One steering report. The direction is a unit vector, or zero when the stick is centred. The
// deflection ends at 1 for a drag but reaches the square root of 2 for a gamepad stick pushed into
// a corner.
struct Move {
    Vec2 direction;
    float deflection;
};

// The game's joystick on a 1080x1920 screen, where a layout unit is a pixel, with every report recorded.
class OnscreenJoyStickTest : public WidgetTest {
protected:
    OnscreenJoyStickTest() {
        SetScreen(1080, 1920);
        joystick = &AddJoystickPanel(Root());
        joystick->JoyStickMoved.Add(
            [this](Vec2 direction, float deflection) { moves.push_back({direction, deflection}); });
        joystick->Tap.Add([this](Vec2) { ++taps; });
        joystick->ReleaseTap.Add([this] { ++releases; });
        joystick->DoubleTapped.Add([this] { ++doubleTaps; });
        Step();
    }

    // At least one step runs for each event, so its handlers have fired on return. Tests that
    // measure time have to count these steps.
    void Send(InputEvent event) {
        Input& input = Engine::Get<Input>();
        input.Queue(std::move(event));
        while (!input.IsQueueEmpty())
            Step();
    }
    void Press(Vec2 at) { Send(FingerInput{FingerInput::Kind::Down, at}); }
    void MoveTo(Vec2 at) { Send(FingerInput{FingerInput::Kind::Move, at}); }
    void Release(Vec2 at) { Send(FingerInput{FingerInput::Kind::Up, at}); }

    Vec2 JoystickAt() const { return {joystick->Object().Position().x, joystick->Object().Position().y}; }
    Vec2 KnobOffset() const { return joystick->Knob->Rectangle().AnchoredPosition(); }

    OnscreenJoyStick* joystick = nullptr;
    std::vector<Move> moves;
    // Tap fires on the press, so taps counts fingers going down, not presses that were completed.
    int taps = 0, releases = 0, doubleTaps = 0;

    static constexpr Vec2 openSea{300, 1300}; // Away from the joystick and any button.
};

TEST_F(OnscreenJoyStickTest, ItFloatsToAPressAndSteersOnlyOnceTheDragLeavesTheDeadZone) {
    // With a side of 200, drags become simple fractions of the base: 14 is 0.07, 15 is 0.075 and
    // 100 is 0.5.
    joystick->rectTrans->SetSizeDelta({200, 200});
    Press(openSea);
    EXPECT_EQ(JoystickAt(), openSea);
    EXPECT_EQ(taps, 1);

    MoveTo(openSea + Vec2{14, 0});
    EXPECT_NEAR(KnobOffset().x, 14, 1e-3f) << "the knob moves";
    EXPECT_TRUE(moves.empty()) << "but a tap does not steer";

    MoveTo(openSea + Vec2{15, 0});
    // Fatal on failure, because back() on an empty vector is undefined.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.back().direction, Vec2(1, 0));
    // 0.075 over 0.4 is 0.1875: deflection is measured from the centre, not from the rim of the
    // dead zone.
    EXPECT_NEAR(moves.back().deflection, 0.075f / 0.4f, 1e-4f);

    // Half the base away is past the largest deflection of 0.4.
    MoveTo(openSea + Vec2{0, 100});
    EXPECT_EQ(moves.back().direction, Vec2(0, 1));
    EXPECT_NEAR(moves.back().deflection, 1, 1e-4f);
    // The knob stops at 0.4 * 200 = 80 although the finger is 100 away.
    EXPECT_NEAR(KnobOffset().y, 80, 1e-3f);

    // Lifting the finger sends no report of zero deflection, unlike a gamepad stick or a key that
    // returns to rest.
    const size_t reported = moves.size();
    Release(openSea + Vec2{0, 100});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(KnobOffset(), Vec2()) << "the knob springs back";
    EXPECT_EQ(moves.size(), reported) << "subscribers keep the last direction";
    EXPECT_EQ(joystick->tapLocation, Vec2());
}

TEST_F(OnscreenJoyStickTest, PressesUnderThreeTenthsOfASecondApartAreDoubleTaps) {
    const auto tapThenWait = [this](int steps) {
        Press(openSea);
        Release(openSea);
        // Press and Release take a step each, so the next press comes `steps` after this one. At
        // 60 steps a second, 18 steps are 0.3 s.
        Step(steps - 2);
    };
    tapThenWait(18); // 0.3 s from one press to the next
    EXPECT_EQ(doubleTaps, 0);
    tapThenWait(18);
    EXPECT_EQ(doubleTaps, 1) << "the second press";
    // A press that completed one pair can open the next. The presses fall at steps 0, 18, 36 and
    // 66, and only the last gap, 30 steps, is too long.
    tapThenWait(30);
    EXPECT_EQ(doubleTaps, 2) << "and the third, 0.3 s after the second";
    tapThenWait(30);
    EXPECT_EQ(doubleTaps, 2) << "0.5 s is too slow";
    EXPECT_EQ(taps, 4);
}

TEST_F(OnscreenJoyStickTest, APressOnAButtonLeavesTheJoystickAlone) {
    Button& button = AddButton(Root(), "pause", "Pause", Color::white, {300, 160});
    button.Rectangle().Pin(Anchor::top, {0, -200});
    Step();
    // Read after the step, so that layout done in it is not mistaken for the joystick moving.
    const Vec2 resting = JoystickAt();
    const Vec2 onButton = ScreenOf(button.Rectangle());
    Press(onButton);
    MoveTo(onButton + Vec2{60, 0});
    Release(onButton + Vec2{60, 0});
    EXPECT_EQ(JoystickAt(), resting);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(moves.empty());
}

TEST_F(OnscreenJoyStickTest, ATouchAreaFeedsItsJoystickWhatTheFrameCheckMisses) {
    std::vector<Vec2> downs, ups;
    int areaTaps = 0, areaReleases = 0;
    std::vector<Move> areaMoves;
    SceneObject& hud = Spawn("areaHud", [&](SceneObject& root) {
        root.Add<Canvas>().sortOrder = 1;
        UITouchTracker& tracker = AddRect(root, "touchArea", {400, 400}).Object().Add<UITouchTracker>();
        tracker.TouchDown.Add([&downs](Vec2 at) { downs.push_back(at); });
        tracker.TouchUp.Add([&ups](Vec2 at) { ups.push_back(at); });
        OnscreenJoyStick& own = AddJoystickPanel(root);
        // This link brings the joystick the presses that its own check turns down for being on a
        // widget.
        own.touchTracker = tracker;
        own.Tap.Add([&areaTaps](Vec2) { ++areaTaps; });
        own.ReleaseTap.Add([&areaReleases] { ++areaReleases; });
        own.JoyStickMoved.Add(
            [&areaMoves](Vec2 direction, float deflection) { areaMoves.push_back({direction, deflection}); });
    });
    Step();
    WidgetRect& area = hud.FindChild("touchArea")->Get<WidgetRect>();
    SceneObject& own = *hud.FindChild("joyStick");
    const Vec3 resting = own.Position();

    const Vec2 at = ScreenOf(area);
    Press(at);
    EXPECT_EQ(downs, (std::vector<Vec2>{at}));
    EXPECT_EQ(areaTaps, 1) << "the area's press is a tap";
    EXPECT_EQ(own.Position(), resting) << "but only a press outside the widgets moves the joystick";
    EXPECT_EQ(taps, 0) << "and the other joystick sees a press on a widget";
    // Reaches the release point in four moves of 25, so the area sees a finger that travels
    // instead of one jump.
    for (int i = 1; i <= 4; ++i)
        MoveTo(at + Vec2{0, -25.0f * i});
    EXPECT_FALSE(areaMoves.empty());
    Release(at + Vec2{0, -100});
    EXPECT_EQ(ups, (std::vector<Vec2>{at + Vec2{0, -100}}));
    EXPECT_GE(areaReleases, 1);
}

TEST_F(OnscreenJoyStickTest, ControllersSteerByChangesAndFireTheSpecial) {
    Send(GamepadInput{true});
    Send(StickInput{{1, 1}});
    // Ten more steps with the stick unchanged must add no report.
    Step(10);
    ASSERT_EQ(moves.size(), 1u) << "a stick held still reports once";
    EXPECT_NEAR(moves[0].deflection, std::sqrt(2.0f), 1e-4f) << "full diagonal travel is not clamped";
    EXPECT_NEAR(moves[0].direction.x, std::sqrt(0.5f), 1e-4f);
    Send(StickInput{{0, 0}});
    EXPECT_EQ(moves.back().deflection, 0);
    EXPECT_EQ(moves.back().direction, Vec2());

    Send(KeyInput{Key::A, true});
    EXPECT_EQ(moves.back().direction, Vec2(-1, 0));
    EXPECT_EQ(moves.back().deflection, 1);
    Send(KeyInput{Key::A, false});
    EXPECT_EQ(moves.back().deflection, 0);

    // Space is also released, to show that only the key going down fires.
    Send(KeyInput{Key::Space, true});
    Send(KeyInput{Key::Space, false});
    Send(KeyInput{Key::PadFire, true});
    EXPECT_EQ(doubleTaps, 2) << "Space and the pad's button each fire once";
    EXPECT_EQ(taps, 0);
}

TEST_F(OnscreenJoyStickTest, AnInvisibleJoystickClearsItsImagesWhenItWakes) {
    SceneObject& hud = Spawn("hud", [](SceneObject& root) {
        root.Add<Canvas>();
        // Set inside the callback, before the joystick wakes, because that is when the images are
        // cleared.
        AddJoystickPanel(root).invisible = true;
    });
    for (ImageWidget* image : hud.FindAllInChildren<ImageWidget>())
        EXPECT_EQ(image->color.a, 0) << image->Object().name;
}

} // namespace
