#include "content/scenes/MenuQuickPlay.h"
#include "match/SceneReferences.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/MatchHud.h"
#include "ui/match/hud/UIGuidingArrow.h"

namespace {

class QuickPlayInput : public MenuQuickPlay {
protected:
    // How nearly the own avatar heads along (x, z): 1 straight along it, -1 the other way.
    static float Heading(Vec2 direction) {
        const Vec3 forward = Self()->Object().Forward();
        return Dot(Vec2{forward.x, forward.z}.Normalized(), direction.Normalized());
    }

    // The own avatar's action buttons, on this device's HUD.
    static ActionButton& Actions() { return *Self()->playerCanvas->action; }

    // The special's points full, as play would fill them.
    void Ready() {
        Actions().AddBoatActionPoints(ActionButton::readyPoints);
        Actions().AddSharkActionPoints(ActionButton::readyPoints);
        Step();
        ASSERT_TRUE(Actions().IsReady());
    }

    void PressKey(Key key) {
        Keys().QueueKeyPress(key);
        RunFor(0.1);
    }

    // Two quick presses in the middle of the screen, on the open water, as the playtests' doubletap presses.
    void DoubleTap() {
        const Vec2 middle = Engine::Get<Screen>().Size() * 0.5f;
        Press(middle);
        Press(middle);
        RunFor(0.1);
    }

    // The three ways to fire the special, each followed by a tenth of a second.
    std::vector<std::pair<const char*, std::function<void()>>> FireWays() {
        return {
            {"Space", [this] { PressKey(Key::Space); }},
            {"the pad's button",
             [this] {
                 Keys().Queue(GamepadInput{true});
                 PressKey(Key::PadFire);
             }},
            {"a double tap", [this] { DoubleTap(); }},
        };
    }
};

// Each way of steering turns the own boat to where it is pushed, and holds it there; each case turns it a quarter
// from where the one before left it.
TEST_F(QuickPlayInput, MouseKeyboardAndGamepadEachSteerTheOwnBoat) {
    Play("kingButton");
    ASSERT_FALSE(Self()->State().PlayerInfo.IsShark);

    // The mouse: press on the water, where the joystick comes under it, and drag to the right.
    const Vec2 from{270, 300};
    Keys().Queue(FingerInput{FingerInput::Kind::Down, from});
    Step();
    for (int i = 1; i <= 10; ++i) {
        Keys().Queue(FingerInput{FingerInput::Kind::Move, from + Vec2{8.0f * static_cast<float>(i), 0}});
        Step();
    }
    RunFor(1.5);
    EXPECT_GT(Heading({1, 0}), 0.95f) << "dragged right";
    Keys().Queue(FingerInput{FingerInput::Kind::Up, from + Vec2{80, 0}});
    RunFor(1);
    EXPECT_GT(Heading({1, 0}), 0.95f) << "letting go keeps the heading";

    struct Case {
        const char* what;
        std::vector<Key> keys; // Held together.
        Vec2 direction;
    };
    for (const Case& push :
         {Case{"the up arrow", {Key::Up}, {0, 1}}, Case{"A", {Key::A}, {-1, 0}}, Case{"S", {Key::S}, {0, -1}},
          Case{"the right arrow and W", {Key::Right, Key::W}, {1, 1}}, Case{"D", {Key::D}, {1, 0}}}) {
        for (Key key : push.keys)
            Keys().Queue(KeyInput{key, true});
        RunFor(1.5);
        EXPECT_GT(Heading(push.direction), 0.95f) << push.what;
        for (Key key : push.keys)
            Keys().Queue(KeyInput{key, false});
        RunFor(0.5);
        EXPECT_GT(Heading(push.direction), 0.95f) << push.what << ", let go";
    }

    Keys().Queue(GamepadInput{true});
    for (const Vec2 stick : {Vec2{0, 1}, Vec2{-0.7f, -0.7f}, Vec2{1, 0}}) {
        Keys().Queue(StickInput{stick});
        RunFor(1.5);
        EXPECT_GT(Heading(stick), 0.95f) << "the stick at " << stick.x << ", " << stick.y;
    }
    Keys().Queue(StickInput{{}});
    RunFor(0.5);
    EXPECT_GT(Heading({1, 0}), 0.95f) << "the stick at rest keeps the heading";
}

// Space, the pad's first button and a double tap each fire the boat's heavy shot once the bar is full: the shot
// spends the bar.
TEST_F(QuickPlayInput, EachFireButtonSendsTheBoatsHeavyShotWhenItIsReady) {
    Play("kingButton");
    // The heavy shot goes at the opening shark, which comes a few seconds in.
    ASSERT_TRUE(RunUntil(
        [] {
            return GameLogic::sceneRefs && GameLogic::sceneRefs->OffScreenPointer() &&
                   GameLogic::sceneRefs->OffScreenPointer()->Target();
        },
        10));
    for (const auto& [what, fire] : FireWays()) {
        SCOPED_TRACE(what);
        Ready();
        fire();
        EXPECT_FALSE(Actions().IsReady()) << "the shot spent the bar";
    }
}

// As Mordax the same three dash.
TEST_F(QuickPlayInput, EachFireButtonDashesMordaxWhenItIsReady) {
    Play("mordaxButton");
    ASSERT_TRUE(RunUntil([] { return Self()->State().PlayerInfo.IsShark.Get(); }, 5));
    for (const auto& [what, fire] : FireWays()) {
        SCOPED_TRACE(what);
        RunFor(1); // Past the last dash.
        ASSERT_FALSE(Self()->isBoosting);
        Actions().ResetSharkActionPoints();
        Step();
        fire();
        EXPECT_FALSE(RunUntil([] { return Self()->isBoosting; }, 0.3)) << "nothing to spend";
        Ready();
        fire();
        EXPECT_TRUE(RunUntil([] { return Self()->isBoosting; }, 0.3));
        EXPECT_FALSE(Actions().IsReady()) << "the dash spent the bar";
    }
}

} // namespace
