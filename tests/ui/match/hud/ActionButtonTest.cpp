/*
 * Checks the action buttons of the match HUD together with the arc-shaped meter that lies under
 * the avatar. Points added for either form go into one counter capped at 100, which drives both
 * button sliders and the meter. A full counter makes the button usable, and a click reaches the
 * avatar through the owner callbacks. The tests stand in for the avatar: Launch wires the
 * callbacks to counters, and the flag isControlledHere decides whether points are accepted.
 */
#include "ui/match/hud/ActionButton.h"

#include "content/screens/MatchHud.h"
#include "core/settings/Prefs.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/match/hud/ActionSliderPanel.h"
#include "ui/match/hud/MatchHud.h"

namespace {

// The buttons of the match HUD with the meter that the own avatar lays under itself, as the avatar wires them.
class ActionButtonTest : public EngineTest {
protected:
    // Sets up in the order that a match does: the setting, the HUD, the avatar, then the meter and
    // the callbacks. The tests add points after this, because adding them asks the owner and
    // updates the meter.
    void Launch(bool buttonsOn = true) {
        // Stored before the HUD is made, since the buttons take their visibility from it when they
        // come up.
        Prefs::SetBool(ActionButton::settingKey, buttonsOn);
        hud = &AddMatchHud(SceneObject::Create("menu"));
        hud->ShowMatchHUD();
        avatar = &SceneObject::Create("avatar");
        avatar->SetPosition({10, 0, 20});
        // A turn of 90 degrees about x lays the meter flat on the water.
        arc = &ActionArcTemplate().Instantiate(avatar->Position(), Quat::Euler(90, 0, 0)).Get<ActionSliderPanel>();
        buttons().actionSlider = *arc;
        // The callbacks capture the fixture, and isControlledHere is read again at every call, so
        // a test can change it halfway through.
        buttons().owner = {.isControlledHere = [this] { return isControlledHere; },
                           .heavyShot = [this] { ++heavyShots; },
                           .startBoostMordax = [this] { ++boosts; }};
        arc->SetTarget(*avatar);
        Step();
    }

    ActionButton& buttons() { return *hud->action; }
    const ActionInfo& Boat() { return buttons().boatAction; }
    const ActionInfo& Shark() { return buttons().sharkAction; }

    MatchHud* hud = nullptr;
    SceneObject* avatar = nullptr;
    ActionSliderPanel* arc = nullptr;
    bool isControlledHere = true;
    int heavyShots = 0, boosts = 0;
};

TEST_F(ActionButtonTest, PointsStopAtAHundredWhereTheActionIsReady) {
    Launch();
    buttons().AddBoatActionPoints(95);
    EXPECT_FALSE(Boat().action->interactable);
    // Invoking the click directly gets past the disabled button, so the handler has to check for
    // itself that the points are complete.
    Boat().action->clicked.Invoke();
    EXPECT_EQ(heavyShots, 0); // Not ready yet.
    // 95 and 10 make 105, which is held at 100. The button's slider shows the share, so it stands
    // at 1.
    buttons().AddBoatActionPoints(10);
    EXPECT_EQ(buttons().actionPoints, 100);
    EXPECT_EQ(Boat().actionSlider->Value(), 1);
    EXPECT_TRUE(Boat().action->interactable);
    EXPECT_EQ(arc->MainFill(), arc->fillLimit);
    EXPECT_TRUE(arc->doubleTapImg->Object().IsActiveSelf());

    // The shot keeps the points until it has gone and the avatar resets them.
    Boat().action->clicked.Invoke();
    EXPECT_EQ(heavyShots, 1);
    EXPECT_EQ(buttons().actionPoints, 100);
    buttons().ResetBoatActionPoints();
    EXPECT_EQ(buttons().actionPoints, 0);
    EXPECT_FALSE(Boat().action->interactable);
    EXPECT_EQ(arc->MainFill(), 0);
}

TEST_F(ActionButtonTest, BothFormsShareOneCounter) {
    Launch();
    buttons().AddSharkActionPoints(5);
    // Adding zero leaves the counter alone but goes through the boat's path. Both sliders must
    // then show 5 of 100, or 0.05.
    buttons().AddBoatActionPoints(0);
    EXPECT_EQ(buttons().actionPoints, 5);
    EXPECT_FLOAT_EQ(Boat().actionSlider->Value(), 0.05f);
    EXPECT_FLOAT_EQ(Shark().actionSlider->Value(), 0.05f);
}

TEST_F(ActionButtonTest, TheBoostSpendsThePointsAndPointsForAnotherDevicesAvatarAreIgnored) {
    Launch();
    isControlledHere = false;
    buttons().AddSharkActionPoints(100);
    EXPECT_EQ(buttons().actionPoints, 0);
    isControlledHere = true;
    buttons().AddSharkActionPoints(100);
    Shark().action->clicked.Invoke();
    EXPECT_EQ(boosts, 1);
    // Unlike the heavy shot, which keeps its points until a reset, the boost empties the counter
    // in the click itself. The second click below therefore finds nothing to spend.
    EXPECT_EQ(buttons().actionPoints, 0);
    EXPECT_FALSE(Shark().action->interactable);
    Shark().action->clicked.Invoke();
    EXPECT_EQ(boosts, 1);
}

TEST_F(ActionButtonTest, TheButtonsShowOnlyWhenSwitchedOnAndThenForTheCurrentForm) {
    Launch(false);
    EXPECT_FALSE(buttons().Object().IsActive());
    // Starts over with a clean engine, so the HUD launched with the buttons off cannot answer for
    // the second one.
    Restart();
    Launch(true);
    EXPECT_TRUE(buttons().Object().IsActive());
    EXPECT_TRUE(Boat().holder->IsActive());
    EXPECT_FALSE(Shark().holder->IsActive());
    // The argument is true for the shark. It switches the button holders and leaves the meter as
    // it was, which is why the meter still shows the boat's icon below.
    buttons().ShowActionsOf(true);
    EXPECT_FALSE(Boat().holder->IsActive());
    EXPECT_TRUE(Shark().holder->IsActive());
    // A match starts with a boat, whatever the order of the resets.
    EXPECT_FALSE(arc->isShark);
    EXPECT_TRUE(arc->superShotImg->Object().IsActiveSelf());
    EXPECT_FALSE(arc->dashImg->Object().IsActiveSelf());
}

TEST_F(ActionButtonTest, AFullMeterInTheOtherFormGlowsWithoutTheDoubleTapPrompt) {
    Launch();
    // Takes the form first, true for the shark, and then the points. Both layers jump to the limit
    // at once instead of easing there.
    arc->ResetFill(true, 100);
    EXPECT_EQ(arc->MainFill(), arc->fillLimit);
    EXPECT_EQ(arc->ProgressFill(), arc->fillLimit);
    EXPECT_EQ(arc->mainFill->color, arc->completePingColor);
    EXPECT_TRUE(arc->dashImg->Object().IsActiveSelf());
    EXPECT_FALSE(arc->superShotImg->Object().IsActiveSelf());
    EXPECT_FALSE(arc->doubleTapImg->Object().IsActiveSelf());
    RunFor(0.5); // It swings between its two glow colours.
    EXPECT_NE(arc->mainFill->color, arc->completePingColor);
}

TEST_F(ActionButtonTest, TheMainLayerCatchesUpAtItsOwnPaceOnce) {
    Launch();
    for (int i = 0; i < 3; ++i)
        arc->AddPoints(10);
    // Three times 10 points give 0.075 on the progress layer at once, while the main layer has yet
    // to move.
    EXPECT_FLOAT_EQ(arc->ProgressFill(), 0.075f);
    EXPECT_EQ(arc->MainFill(), 0);
    RunFor(0.5);
    // The main layer moves at 0.1 a second: 0.05 after half a second, and the full 0.075 after
    // three quarters. If each of the three additions ran its own catch-up, the layer would be at
    // its goal by now.
    EXPECT_NEAR(arc->MainFill(), 0.05f, 0.002f);
    RunFor(1);
    EXPECT_FLOAT_EQ(arc->MainFill(), 0.075f);
}

TEST_F(ActionButtonTest, TheMeterFollowsItsAvatarAndFallsBehindOnceItGrows) {
    Launch();
    // The height of 3 is there to be ignored: the meter takes x and z from the avatar and stays at
    // height 0.
    avatar->SetPosition({40, 3, -15});
    Step(2);
    EXPECT_EQ(arc->Object().Position(), (Vec3{40, 0, -15}));
    arc->OffsetAndScale();
    Step(2);
    EXPECT_EQ(arc->Object().Position(), (Vec3{40, 0, -15 - ActionSliderPanel::enlargedOffset}));
    EXPECT_LT(Angle(arc->Object().Rotation(), Quat::Euler(90, 0, 0)), 0.01f); // Still flat on the water.
}

TEST_F(ActionButtonTest, AHiddenMeterIsTransparentAndComesBackInTheBoatsColours) {
    Launch();
    buttons().AddBoatActionPoints(40);
    arc->HideSlider();
    // The fills are hidden through their alpha, while the icon is switched off as an object, so
    // ShowSlider has to restore both.
    EXPECT_EQ(arc->mainFill->color.a, 0);
    EXPECT_EQ(arc->backgroundFill->color.a, 0);
    EXPECT_FALSE(arc->superShotImg->Object().IsActiveSelf());
    arc->ShowSlider();
    // With 40 points the meter is not full, so it returns in the plain boat colour and not in a
    // glow colour.
    EXPECT_EQ(arc->mainFill->color, arc->boatColor);
    EXPECT_EQ(arc->progressFill->color, arc->progressColor);
    EXPECT_TRUE(arc->superShotImg->Object().IsActiveSelf());
}

} // namespace
