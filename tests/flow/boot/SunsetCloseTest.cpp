/*
 * Checks that closing the notice of an impending sunset hides it and stores that fact, so that a
 * later copy stays hidden.
 */
#include "flow/boot/SunsetNotices.h"

#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/Button.h"
#include "support/EngineTest.h"

using SunsetCloseTest = EngineTest;

TEST_F(SunsetCloseTest, TheImpendingNoticeShowsUntilItIsClosedOnce) {
    const Template notices("Notices", [](SceneObject& root) {
        SceneObject& impending = root.AddChild("impending");
        // Hidden at first, so only the component can have shown it.
        impending.SetActive(false);
        auto& component = root.Add<SunsetNotices>();
        component.impendingSunsetPanel = impending;
        component.impendingSunsetCloseButton = impending.AddChild("close").Add<Button>();
        component.sunsetPanel = root.AddChild("sunset");
    });
    SceneObject& shown = notices.Instantiate();
    Step();
    SceneObject& panel = *shown.FindChild("impending");
    EXPECT_TRUE(panel.IsActiveSelf());

    panel.FindChild("close")->Get<Button>().clicked.Invoke();
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(Engine::Get<StoredSettings>().GetString("ImpendingSunset"), "true");

    // Made from the same template, so only the stored setting can make this second copy behave
    // differently.
    SceneObject& again = notices.Instantiate();
    Step();
    EXPECT_FALSE(again.FindChild("impending")->IsActiveSelf());
}
