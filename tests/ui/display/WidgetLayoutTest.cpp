/*
 * Checks two components that adjust a widget to the screen when they start: one sets a scale
 * chosen by aspect class, the other moves the widget down on a tall iPhone. The screen, and where
 * needed the platform setting, is set before the object is spawned, and one step lets the
 * component act.
 */
#include "platform/device/Screen.h"
#include "platform/device/Settings.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WidgetRect.h"
#include "support/EngineTest.h"
#include "ui/display/ResolutionScaler.h"
#include "ui/display/iPhoneXRes.h"

using WidgetLayoutTest = EngineTest;

TEST_F(WidgetLayoutTest, TheScalerTakesTheFirstEntryForTheScreensClass) {
    Engine::Get<Screen>() = {.width = 1125, .height = 2436};
    const auto scaled = [](bool isPortrait, bool forceRatio) {
        SceneObject& object = EngineTest::Spawn("Scaled", [=](SceneObject& root) {
            root.Add<WidgetRect>();
            // The entries hold two numbers each, so a z of 3 shows that the scaler leaves the
            // depth as it was.
            root.SetLocalScale({1, 1, 3});
            auto& scaler = root.Add<ResolutionScaler>();
            // The first entry is of another class and must be passed over; the last repeats the
            // screen's class and must lose to the one before it. The first pair of an entry serves
            // landscape, the second portrait.
            scaler.scalesByRatio = {{AspectRatio::_4x3, {4, 4}, {5, 5}},
                                    {AspectRatio::_19_5x9, {0.8f, 0.9f}, {0.7f, 0.6f}},
                                    {AspectRatio::_19_5x9, {2, 2}, {2, 2}}};
            scaler.isPortrait = isPortrait;
            scaler.forceRatio = forceRatio;
            // No entry has this class, so forcing it must leave the scale at (1, 1, 3) although
            // the screen's own class is listed.
            scaler.forcedRatio = AspectRatio::_16x10;
        });
        return &object;
    };
    SceneObject* wide = scaled(false, false);
    SceneObject* portrait = scaled(true, false);
    SceneObject* forced = scaled(false, true);
    Step();
    EXPECT_EQ(wide->LocalScale(), Vec3(0.8f, 0.9f, 3));
    EXPECT_EQ(portrait->LocalScale(), Vec3(0.7f, 0.6f, 3));
    EXPECT_EQ(forced->LocalScale(), Vec3(1, 1, 3));
}

TEST_F(WidgetLayoutTest, AScalerWithoutARectangleWarnsAndChangesNothing) {
    SceneObject& object = Spawn("Loose", [](SceneObject& root) {
        // The entry is for the current class, so the missing rectangle is what keeps the scale at
        // one.
        root.Add<ResolutionScaler>().scalesByRatio = {{ResolutionManager::CurrentAspectRatio(), {2, 2}, {2, 2}}};
    });
    Step();
    EXPECT_TRUE(Logged("has no widget rectangle"));
    EXPECT_EQ(object.LocalScale(), Vec3::one);
}

TEST_F(WidgetLayoutTest, OnlyATallIPhoneNudgesItsWidgetDown) {
    struct Case {
        const char* platform;
        int width, height;
        float expectedY;
    };
    // Each of the last two cases drops one condition: the second has the platform without the tall
    // screen, the third the tall screen without the platform. A nudge of 50 lowers y from 0 to
    // -50.
    for (const Case test :
         {Case{"iphone", 1125, 2436, -50}, Case{"iphone", 1080, 1920, 0}, Case{"android", 1125, 2436, 0}}) {
        Restart();
        Engine::Get<Settings>().Set("platform", test.platform);
        Engine::Get<Screen>() = {.width = test.width, .height = test.height};
        SceneObject& object = Spawn("Top", [](SceneObject& root) {
            auto& nudge = root.Add<iPhoneXRes>();
            nudge.rect = root.Add<WidgetRect>();
            nudge.nudgeDownBy = 50;
        });
        Step();
        EXPECT_EQ(object.Get<WidgetRect>().AnchoredPosition().y, test.expectedY) << test.platform << test.width;
    }
}
