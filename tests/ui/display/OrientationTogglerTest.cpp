/*
 * Checks that of a pair of elements the one for the current screen orientation is active and the
 * other is not. The fixture builds one layout with a portrait and a landscape child, and the tests
 * change the screen size, step, and read both flags back.
 */
#include "ui/display/UIElementOrientationToggler.h"

#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

class OrientationTogglerTest : public EngineTest {
protected:
    OrientationTogglerTest() {
        Spawn("Layout", [](SceneObject& layout) {
            SceneObject& portrait = layout.AddChild("portrait");
            SceneObject& landscape = layout.AddChild("landscape");
            // The order within a couple matters: portrait first, landscape second.
            layout.Add<UIElementOrientationToggler>().elementCouples = {{portrait, landscape}};
        });
    }

    static void Hold(int width, int height) {
        Engine::Get<Screen>().width = width;
        Engine::Get<Screen>().height = height;
    }

    // Returns the children's own flags as portrait then landscape, so (true, false) means that
    // portrait shows.
    static std::pair<bool, bool> Shown() {
        SceneObject* layout = Scenes::FindByName("Layout");
        return {layout->FindChild("portrait")->IsActiveSelf(), layout->FindChild("landscape")->IsActiveSelf()};
    }
};

TEST_F(OrientationTogglerTest, ShowsTheElementOfTheWayTheScreenIsHeld) {
    Hold(540, 960);
    Step();
    EXPECT_EQ(Shown(), std::pair(true, false));

    Hold(960, 540);
    Step();
    EXPECT_EQ(Shown(), std::pair(false, true));

    // Square leaves the last choice standing.
    Hold(800, 800);
    Step(2);
    EXPECT_EQ(Shown(), std::pair(false, true));

    Hold(540, 960);
    Step();
    EXPECT_EQ(Shown(), std::pair(true, false));
}
