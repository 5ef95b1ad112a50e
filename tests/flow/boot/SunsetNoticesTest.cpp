/*
 * Checks when the end of service is announced, by setting the calendar and spawning the notices
 * anew. The outcome is stored as text, "true" or "false", and outlives the notices' object. Once
 * it is "true", the sunset panel shows whatever the clock says.
 */
#include "flow/boot/SunsetNotices.h"

#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "support/EngineTest.h"

class SunsetNoticesTest : public EngineTest {
protected:
    // The impending notice counts as closed already, so that no button is needed.
    // The date as the scene stores it.
    SunsetNotices& Notices(std::string sunsetDate) {
        // The "Sunset" flag is left alone, so a test can carry it from one call to the next.
        stored.Set("ImpendingSunset", "true");
        SceneObject& root = Spawn("Notices", [=](SceneObject& object) {
            object.AddChild("impending").SetActive(false);
            object.AddChild("sunset").SetActive(false);
            auto& notices = object.Add<SunsetNotices>();
            notices.sunsetDate._dateTime = sunsetDate;
            // Called by hand because the date's text is assigned here, not loaded with a scene.
            notices.sunsetDate.OnAfterLoad();
            notices.impendingSunsetPanel = object.FindChild("impending");
            notices.sunsetPanel = object.FindChild("sunset");
        });
        Step();
        return root.Get<SunsetNotices>();
    }

    bool ShowsSunset() { return Scenes::FindByName("Notices")->FindChild("sunset")->IsActiveSelf(); }

    StoredSettings& stored = Engine::Get<StoredSettings>();
};

TEST_F(SunsetNoticesTest, WakingStoresBothFlagsAsFalseWhenAbsent) {
    // It starts in the next step, so no panel is needed.
    Spawn("Notices", [](SceneObject& object) { object.Add<SunsetNotices>(); });
    EXPECT_EQ(stored.GetString("ImpendingSunset"), "false");
    EXPECT_EQ(stored.GetString("Sunset"), "false");
}

TEST_F(SunsetNoticesTest, ThePassedDateEndsTheServiceForGoodEvenIfTheClockGoesBack) {
    Calendar::Set({2030, 6, 1});
    Notices("07/01/2030 00:00:00");
    EXPECT_FALSE(ShowsSunset());
    EXPECT_EQ(stored.GetString("Sunset"), "false");

    // The old notices must go first, since ShowsSunset finds them by name.
    DestroyNow(Scenes::FindByName("Notices"));
    // One second past the stored date.
    Calendar::Set({2030, 7, 1, 0, 0, 1});
    Notices("07/01/2030 00:00:00");
    EXPECT_TRUE(ShowsSunset());
    EXPECT_EQ(stored.GetString("Sunset"), "true");

    DestroyNow(Scenes::FindByName("Notices"));
    // Half a year before the date, so only the stored flag can bring the panel up.
    Calendar::Set({2030, 1, 1});
    Notices("07/01/2030 00:00:00");
    EXPECT_TRUE(ShowsSunset());
}

TEST_F(SunsetNoticesTest, ADateThatCouldNotBeReadNeverEndsTheService) {
    // Ten years after the date the text seems to give, so reading it by mistake would show the
    // panel.
    Calendar::Set({2040, 1, 1});
    Notices("2030-07-01");
    EXPECT_FALSE(ShowsSunset());
    EXPECT_EQ(stored.GetString("Sunset"), "false");
}
