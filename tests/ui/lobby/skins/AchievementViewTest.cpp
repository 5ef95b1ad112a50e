/*
 * Checks the panel that shows how far a shark skin is from being earned, with a count, a slider
 * and a button that starts a rewarded video. The services are real components on top of a local ad
 * provider whose next outcome a test can choose. InView() brings up a skin, then progress changes
 * either directly through Watched() or by a press followed by an ad event, and the test reads the
 * widgets. The press matters: a closing video counts here when this panel started it.
 */
#include "ui/lobby/skins/AchievementView.h"
#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"

namespace {

// The shark panel, where the hammerhead is earned by five videos (data/achievements.json) and the default shark by
// nothing.
class AchievementViewTest : public EngineTest {
protected:
    AchievementViewTest() {
        // The ad provider stands before the Ads component is added, and InitializeGameData() runs
        // last, when progress, tracker and ads are all registered.
        ads = &Engine::Install<AdService, LocalAds>(LocalAds::Fill::All);
        ads->Initialize("", {AdFormat::RewardedVideo});
        SceneObject& services = SceneObject::Create("Services");
        Service::SetProgress(services.Add<Progress>());
        Service::SetAchievementTracker(services.Add<AchievementTracker>());
        Service::SetAds(services.Add<Ads>());
        Service::GetProgress()->InitializeGameData();
    }

    AchievementView& Make() {
        SceneObject& holder = Spawn("skins", [](SceneObject& skins) { skins.Add<WidgetRect>(); });
        SceneObject& object = holder.AddChild("sharkAchievementView");
        object.Add<WidgetRect>();
        auto& panel = object.AddWith<AchievementView>([&](AchievementView& made) {
            // One skin of each kind: earned by nothing, by videos, and by days of play.
            made.sharkAchievements = {{SharkSkinType::Mordax, AchievementId::None},
                                      {SharkSkinType::Hammerhead, AchievementId::AdWatchFive},
                                      {SharkSkinType::Bull, AchievementId::PlayAgainThreeDay}};
            // Object() leads from the new WidgetRect back to its child, so that the text lands
            // beside it and not on the panel. The widgets below are built the same way.
            made.description = object.AddChild("description").Add<WidgetRect>().Object().Add<TextWidget>();
            made.count = object.AddChild("count").Add<WidgetRect>().Object().Add<TextWidget>();
            made.slider = object.AddChild("slider").Add<WidgetRect>().Object().Add<Slider>();
            made.watchAdButton = object.AddChild("watchSharkAdButton").Add<WidgetRect>().Object().Add<Button>();
        });
        Step();
        panel.Init();
        return panel;
    }

    // As the skins screen brings a skin into view: the panel shows only for a skin still to be earned.
    static void InView(AchievementView& panel, SharkSkinType skin, bool earnable = true) {
        // SetCurrentShark() can hide the panel by itself, as it does for the default shark, and
        // the SetActive() after it overrides that. A test of the hiding therefore has to call
        // SetCurrentShark() alone.
        panel.SetCurrentShark(skin);
        panel.Object().SetActive(earnable);
        panel.CanWatchSharkAd(earnable);
    }

    LocalAds* ads = nullptr;

    static void Watched(int count) {
        // The amount is stored first because an open panel follows the change of AdsWatched at
        // once: the tests read the new text straight after this call, with no step between.
        Progress& progress = *Service::GetProgress();
        progress.achievements[AchievementId::AdWatchFive].amount = count;
        progress.AdsWatched.Set(count);
    }
};

TEST_F(AchievementViewTest, AnAdAchievementShowsItsProgressAndItsButtonUntilReached) {
    AchievementView& panel = Make();
    Watched(3);
    InView(panel, SharkSkinType::Hammerhead);
    EXPECT_EQ(panel.count->text, "3/5");
    // 3 of 5 videos is 0.6 of the slider.
    EXPECT_FLOAT_EQ(panel.slider->Value(), 0.6f);
    EXPECT_FALSE(panel.description->text.empty());
    EXPECT_TRUE(panel.watchAdButton->Object().IsActiveSelf());

    // InView() is not called again, so the open panel has to update itself.
    Watched(5);
    EXPECT_EQ(panel.count->text, "5/5");
    EXPECT_FALSE(panel.watchAdButton->Object().IsActiveSelf());
}

TEST_F(AchievementViewTest, OnlyAnEarnableAdSkinOffersTheButton) {
    AchievementView& panel = Make();
    InView(panel, SharkSkinType::Bull);
    EXPECT_FALSE(panel.watchAdButton->Object().IsActiveSelf()) << "days are not watched";

    InView(panel, SharkSkinType::Hammerhead, false);
    EXPECT_FALSE(panel.watchAdButton->Object().IsActiveSelf()) << "owned already";

    // The check before left the panel inactive. It is shown again here, so that finding it hidden
    // below proves that SetCurrentShark() did it.
    panel.Object().SetActive(true);
    panel.SetCurrentShark(SharkSkinType::Mordax);
    EXPECT_FALSE(panel.Object().IsActiveSelf()) << "nothing earns the default shark";
}

TEST_F(AchievementViewTest, AWatchedVideoCountsOnceAndAMissingOneGivesTheButtonBack) {
    AchievementView& panel = Make();
    InView(panel, SharkSkinType::Hammerhead);
    Ads& service = *Service::GetAds();

    // No video to show, or one that fails: the button comes back and nothing is counted.
    ads->next = LocalAds::NextShowing::Unavailable;
    panel.watchAdButton->clicked.Invoke();
    EXPECT_TRUE(panel.watchAdButton->interactable);
    ads->next = LocalAds::NextShowing::Fails;
    panel.watchAdButton->clicked.Invoke();
    EXPECT_FALSE(panel.watchAdButton->interactable);
    service.TestRewardedAdFailed();
    EXPECT_TRUE(panel.watchAdButton->interactable);
    // Leaves time for a late reward to arrive, so that the zero below means more than "not yet".
    RunFor(0.5);
    EXPECT_EQ(Service::GetProgress()->AdsWatched.Value(), 0);

    panel.watchAdButton->clicked.Invoke();
    EXPECT_FALSE(panel.watchAdButton->interactable);
    // The close event is raised by hand. It frees the button and takes the count from 0 to 1,
    // which the panel shows as "1/5".
    service.RewardedVideoAdClosed.Invoke();
    EXPECT_TRUE(panel.watchAdButton->interactable);
    EXPECT_EQ(Service::GetProgress()->AdsWatched.Value(), 1);
    EXPECT_EQ(panel.count->text, "1/5");

    // A video that another screen started counts nothing here.
    service.RewardedVideoAdClosed.Invoke();
    // The first close used up the press, so a second one without a new press leaves the count at
    // 1.
    EXPECT_EQ(Service::GetProgress()->AdsWatched.Value(), 1);
}

} // namespace
