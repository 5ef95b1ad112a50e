/*
 * Checks which paths name a threat alert, and that an alert placed under a HUD canvas covers the
 * screen. The second test makes a fresh canvas and alert for each screen shape, steps so the
 * layout settles, and compares the corners in screen pixels.
 */
#include "content/screens/ThreatAlerts.h"
#include "content/screens/Builders.h"
#include "platform/device/Screen.h"
#include "support/EngineTest.h"

namespace {

class ThreatAlertsTest : public EngineTest {};

TEST_F(ThreatAlertsTest, OnlyTheFiveLevelsHaveAnAlert) {
    for (const char* path : {"run/alerts/Threat1", "run/alerts/Threat5"})
        EXPECT_TRUE(ThreatAlerts::Named(path)) << path;
    // The whole name has to match: numbers outside 1 to 5, text after the digit, a missing digit
    // and a minus sign are all refused.
    for (const char* path : {"run/alerts/Threat0", "run/alerts/Threat6", "run/alerts/Threat2x", "run/alerts/Threat",
                             "run/alerts/Threat-1"})
        EXPECT_FALSE(ThreatAlerts::Named(path)) << path;
}

// The run makes its alert at the origin of the HUD's canvas; it must still frame the whole screen, in every shape.
TEST_F(ThreatAlertsTest, AnAlertMadeAtTheOriginFramesTheWholeScreen) {
    for (const Vec2 size : {Vec2{405, 720}, Vec2{1280, 720}}) {
        Engine::Get<Screen>().width = static_cast<int>(size.x);
        Engine::Get<Screen>().height = static_cast<int>(size.y);
        SceneObject& hud = SceneObject::Create("hud");
        AddScreenCanvas(hud);
        const Handle<SceneObject> alert = ThreatAlerts::Named("run/alerts/Threat2").Instantiate(Vec3{}, Quat{}, hud);
        Step(2);
        const WidgetRect& rect = alert->Get<WidgetRect>();
        const Rect area = rect.Area();
        EXPECT_NEAR(rect.LocalToScreen(area.min)->x, 0, 1);
        EXPECT_NEAR(rect.LocalToScreen(area.max)->x, size.x, 1);
        // Taken as a distance, so it holds whichever way the screen's y runs.
        EXPECT_NEAR(std::abs(rect.LocalToScreen(area.max)->y - rect.LocalToScreen(area.min)->y), size.y, 1);
        // Clears this shape's canvas before the next one is made.
        Destroy(hud);
        Step();
    }
}

} // namespace
