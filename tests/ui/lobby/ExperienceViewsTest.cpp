/*
 * Checks how experience is shown as a band between two milestones, on the panel after a match and
 * in the lobby. A milestone counts as owned when its reward is in the inventory; the panel goes by
 * ownership, while the lobby bar goes by the milestones passed. The fixture registers progress and
 * achievements, loads the game data and takes the milestones from the tracker, so tests can own
 * them by index. Panel tests then set the experience, refresh and let the clock run through the
 * slides.
 */
#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "platform/localization/Localization.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/lobby/AccountProgressView.h"
#include "ui/lobby/CoinView.h"
#include "ui/lobby/ExperienceView.h"

namespace {

// The rectangle is added before the text, and Object() leads from it back to the child so that
// both sit on the same object.
TextWidget& Text(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<WidgetRect>().Object().Add<TextWidget>();
}
Slider& Bar(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<WidgetRect>().Object().Add<Slider>();
}

// The milestones are those of data/achievements.json: 100, 250, 450 and so on up to 20,000.
class ExperienceViews : public EngineTest {
protected:
    ExperienceViews() {
        SceneObject& services = SceneObject::Create("Services");
        Service::SetProgress(services.Add<Progress>());
        Service::SetAchievementTracker(services.Add<AchievementTracker>());
        progress().InitializeGameData();
        // The pointers refer to entries of the tracker's configuration and own nothing, so they
        // are valid while the tracker lives.
        milestones = Service::GetAchievementTracker()->achieveConfig.GetExpAchievements();
    }

    static Progress& progress() { return *Service::GetProgress(); }
    // Indexes count from 0, so Own(0) is the milestone at 100; an index past the end throws.
    void Own(size_t milestone) { Progress::AddInventoryItem(milestones.at(milestone)->GetRewardId()); }

    AccountProgressView& MakePanel() {
        SceneObject& object = Spawn("accountProgressView", [](SceneObject& panel) {
            panel.Add<WidgetRect>();
            TextWidget& from = Text(panel, "previousXP");
            TextWidget& to = Text(panel, "nextXP");
            Slider& experience = Bar(panel, "xpSlider");
            Slider& reward = Bar(panel, "rewardSlider");
            SceneObject& caption = panel.AddChild("nextRewardText");
            SceneObject& holder = panel.AddChild("rewardHolder");
            // The child widgets are created first because the view's fields refer to them.
            panel.AddWith<AccountProgressView>([&](AccountProgressView& view) {
                view.previousXP = from;
                view.nextXP = to;
                view.xpSlider = experience;
                view.rewardSlider = reward;
                view.nextRewardText = caption;
                view.rewardHolder = holder;
                view.sliderLerpDuration = 0.5f;
                // Stands in for the real model with an empty child, so the number of children
                // under the holder tells whether a reward is shown.
                view.makeRewardModel = [](SceneObject& at, const std::string&) { return &at.AddChild("model"); };
            });
        });
        return object.Get<AccountProgressView>();
    }

    std::vector<const Achievement*> milestones;
};

TEST_F(ExperienceViews, TheBandRunsFromTheLastOwnedMilestoneToTheNextRewardNotOwned) {
    AccountProgressView& panel = MakePanel();
    struct Case {
        int experience;
        std::vector<size_t> owned;
        int prev, next;
    };
    // The start is the highest owned milestone not above the experience, or 0. The end is the
    // first milestone above the experience whose reward is not owned. With 120 and the 250
    // milestone owned, 250 is too high to be the start and is skipped as the target, which gives 0
    // to 450.
    const Case cases[] = {
        {50, {}, 0, 100},     {250, {0, 1}, 250, 450}, // exactly on an owned milestone: it is the start
        {300, {}, 0, 450},                             // milestones passed but unowned start nothing
        {300, {0}, 100, 450},                          // from the last owned one below
        {120, {1}, 0, 450},                            // a reward owned already is never the target
    };
    for (const Case& test : cases) {
        // The inventory is static and would otherwise carry the milestones of one case into the
        // next.
        Progress::InventoryIds->clear();
        for (size_t index : test.owned)
            Own(index);
        panel.CalcXPValues(test.experience);
        EXPECT_EQ(panel.xpValues.prevVal, test.prev) << test.experience;
        EXPECT_EQ(panel.xpValues.nextVal, test.next) << test.experience;
    }
}

TEST_F(ExperienceViews, TheEndScreenRefreshSetsTheBarAtOnceAndAFilledBandMovesOnToTheNext) {
    AccountProgressView& panel = MakePanel();
    progress().Experience.Set(50);
    panel.UpdateRewardedAdUI(50, true, false, 0);
    EXPECT_EQ(panel.previousXP->text, "0");
    EXPECT_EQ(panel.nextXP->text, "100");
    // Read without a step in between: 50 of the band from 0 to 100 is half.
    EXPECT_FLOAT_EQ(panel.xpSlider->Value(), 0.5f);
    EXPECT_EQ(panel.rewardHolder->ChildCount(), 1) << "the next reward's model";

    // Owning the milestone at 100 makes it the start of the next band; without it the band would
    // begin at 0 again.
    Own(0);
    progress().Experience.Set(175); // more experience arrives before the slide
    // The slide lasts 0.5 s, as set in MakePanel, so the added 0.6 s sees it through with a little
    // to spare.
    RunFor(2.5 + 0.6);
    // The first band filled; 1 s later the panel starts again from 100 toward 250.
    RunFor(1.1 + 0.6);
    EXPECT_EQ(panel.previousXP->text, "100");
    EXPECT_EQ(panel.nextXP->text, "250");
    // 175 lies 75 into the 150 between 100 and 250, hence half.
    EXPECT_FLOAT_EQ(panel.xpSlider->Value(), 0.5f);
}

TEST_F(ExperienceViews, PastTheLastMilestoneThePanelShowsMaxWithEmptyBarsAndStops) {
    AccountProgressView& panel = MakePanel();
    for (size_t index = 0; index < milestones.size(); ++index)
        Own(index);
    // The last milestone is 20,000, so this is 25,000, with no reward left to aim for.
    const int top = milestones.back()->amount + 5000;
    progress().Experience.Set(top);
    panel.UpdateRewardedAdUI(top, true, false, 0);
    EXPECT_EQ(panel.nextXP->text, Translate("Match/Txt_Max"));
    EXPECT_FALSE(panel.nextRewardText->IsActive());
    EXPECT_FLOAT_EQ(panel.xpSlider->Value(), 0);
    // Longer than the 4.8 s in which the test above goes through a slide and its follow-up, so a
    // panel that went on would have moved by now.
    RunFor(6);
    EXPECT_FLOAT_EQ(panel.xpSlider->Value(), 0) << "the slide ends there";
    EXPECT_EQ(panel.rewardHolder->ChildCount(), 0);
}

TEST_F(ExperienceViews, TheLobbyViewsFollowTheExperienceAndTheCoins) {
    progress().Coins.Set(1234567);
    progress().Experience.Set(175);
    SceneObject& lobby = Spawn("lobby", [](SceneObject& root) {
        root.Add<WidgetRect>();
        TextWidget& coins = Text(root, "coinText");
        TextWidget& experience = Text(root, "experienceBarText");
        Slider& bar = Bar(root, "expSlider");
        root.AddWith<CoinView>([&](CoinView& view) { view.coinText = coins; });
        root.AddWith<ExperienceView>([&](ExperienceView& view) {
            view.experienceBarText = experience;
            view.expSlider = bar;
        });
    });
    Step();
    const CoinView& coins = lobby.Get<CoinView>();
    const ExperienceView& experience = lobby.Get<ExperienceView>();
    EXPECT_EQ(coins.coinText->text, "1,234,567") << "grouped from the first frame";
    EXPECT_EQ(experience.experienceBarText->text, "175");
    // The bar runs from 100 to 250, so 175 is half. Going by ownership, as the panel does, it
    // would run from 0 and show 0.7.
    EXPECT_FLOAT_EQ(experience.expSlider->Value(), 0.5f) << "owned or not, 100 is passed";

    progress().Experience.Set(30000);
    // No step since the change: the views are updated by the change of the value itself, not by
    // the next frame.
    EXPECT_EQ(experience.experienceBarText->text, "30000");
    EXPECT_FLOAT_EQ(experience.expSlider->Value(), 0) << "past the last milestone";
    // Adds to the balance, where Set replaces it: 1,234,567 and 3 make 1,234,570.
    progress().UpdateCoins(3);
    EXPECT_EQ(coins.coinText->text, "1,234,570");
}

} // namespace
