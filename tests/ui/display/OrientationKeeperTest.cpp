/*
 * Checks that a widget gets back the layout saved for portrait or landscape when the screen turns
 * that way. The helper saves the layouts through the keeper and then moves the widget to a third
 * one, so a restore shows up as a move away from (5, 5). The tests turn the screen by changing its
 * size and stepping a frame, since the keeper notices the change while frames run.
 */
#include "ui/display/RectTransformOrientationStateKeeper.h"

#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WidgetRect.h"
#include "support/EngineTest.h"

class OrientationKeeperTest : public EngineTest {
protected:
    static void Hold(int width, int height) {
        Engine::Get<Screen>().width = width;
        Engine::Get<Screen>().height = height;
    }

    // Lays the widget out both ways, as one does while editing, and leaves it in a third layout.
    static WidgetRect& Widget(bool withLandscape = true) {
        SceneObject& object = Spawn("Panel", [](SceneObject& root) { root.Add<WidgetRect>(); });
        auto& rect = object.Get<WidgetRect>();
        auto& keeper = object.Add<RectTransformOrientationStateKeeper>();
        rect.SetAnchoredPosition({0, 100}).SetSizeDelta({600, 300});
        keeper.SavePortraitParameters();
        // Leaving this out gives a keeper that knows portrait alone, for the case of a turn toward
        // a layout that was not saved.
        if (withLandscape) {
            rect.SetAnchoredPosition({200, 0}).SetSizeDelta({300, 600});
            keeper.SaveLandscapeParameters();
        }
        rect.SetAnchoredPosition({5, 5}).SetSizeDelta({50, 50});
        return rect;
    }
};

TEST_F(OrientationKeeperTest, PutsBackTheLayoutOfEachWayUpWhenTheScreenTurns) {
    Hold(540, 960);
    WidgetRect& rect = Widget();
    Step(2);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, 5)) << "the first look sees no change";

    Hold(960, 540);
    Step();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(200, 0));
    EXPECT_EQ(rect.SizeDelta(), Vec2(300, 600));

    // Moved off the landscape layout first, so that a restore on the square screen would show.
    rect.SetAnchoredPosition({5, 5});
    Hold(800, 800);
    Step();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, 5));

    Hold(540, 960);
    Step();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 100));
    EXPECT_EQ(rect.SizeDelta(), Vec2(600, 300));
}

TEST_F(OrientationKeeperTest, AWayUpWithoutASnapshotLeavesTheLayoutAlone) {
    Hold(540, 960);
    WidgetRect& rect = Widget(false);
    Step();
    Hold(960, 540);
    Step();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, 5));
    EXPECT_EQ(rect.SizeDelta(), Vec2(50, 50));
}
