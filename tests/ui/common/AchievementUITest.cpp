/*
 * Builds a small toast by hand, feeds it achievements and follows what it shows. Events raised in
 * one frame wait in a queue, and the one at the front fills the banner with a text and a model
 * until its time is up. The fixture replaces the making of models with a function that notes the
 * requested path, so the tests can check which model was asked for without loading one.
 */
#include "ui/common/AchievementUI.h"
#include "meta/achievements/AchievementTracker.h"
#include "platform/device/Settings.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetRect.h"
#include "support/EngineTest.h"

namespace {

class AchievementUITest : public EngineTest {
protected:
    AchievementUI& MakeToast() {
        SceneObject& root = Spawn("achievementToast", [this](SceneObject& toast) {
            toast.Add<WidgetRect>();
            SceneObject& banner = toast.AddChild("Achievement");
            banner.Add<WidgetRect>();
            banner.SetActive(false);
            auto& ui = toast.Add<AchievementUI>();
            ui.animHolders.push_back({UiEvents::Achievement, banner});
            ui.achievementView.achievementModel = banner.AddChild("achievementModel");
            ui.achievementView.achievementModel->Add<WidgetRect>();
            ui.achievementView.achievementReqText = banner.AddChild("achievementReqText").Add<TextWidget>();
            ui.achivementConfig = AchievementsConfig::Load();
            // The child is named after the last part of the path, MotorBoat for
            // models/boats/MotorBoat. Without a slash, npos + 1 wraps to 0 and the whole path is
            // the name.
            ui.makeRewardModel = [this](SceneObject& holder, const std::string& path) {
                madeFrom.push_back(path);
                return &holder.AddChild(path.substr(path.rfind('/') + 1));
            };
        });
        Step(); // It listens from its start.
        return root.Get<AchievementUI>();
    }

    static bool Shows(const AchievementUI& toast) {
        return toast.animationHolders.at(UiEvents::Achievement)->IsActiveSelf();
    }
    static std::string Text(const AchievementUI& toast) { return toast.achievementView.achievementReqText->text; }
    static Vec2 Anchor(const AchievementUI& toast) {
        return toast.achievementView.achievementModel->Get<WidgetRect>().AnchoredPosition();
    }

    std::vector<std::string> madeFrom;
};

TEST_F(AchievementUITest, AchievementsOfOneFrameQueueAndEachShowsForTheFirstDuration) {
    AchievementUI& toast = MakeToast();
    AchievementTracker::AchievementCompleted->Invoke(AchievementId::FinishFirst, 4);
    AchievementTracker::AchievementCompleted->Invoke(AchievementId::SharkScoreOne, 10);
    AchievementTracker::AchievementCompleted->Invoke(AchievementId::AdWatchThree, 10);
    Step();
    EXPECT_TRUE(Shows(toast));
    EXPECT_EQ(Text(toast), "Win a match");
    // The toast on show stays in the queue until it ends, so all three are still counted.
    EXPECT_EQ(toast.achievementsAlerts.size(), 3u);

    // The runs end just past 4, 8 and 12 seconds. Had the second toast used its own duration of
    // 10, its text would still be up at the check after 8.
    RunFor(4.1);
    EXPECT_EQ(Text(toast), "Earn 100 Shark Points");
    EXPECT_EQ(toast.achievementView.achievementModel->ChildCount(), 1); // The first model went with its toast.
    RunFor(4);
    EXPECT_EQ(Text(toast), "Watch 3 videos");
    RunFor(4);
    EXPECT_FALSE(Shows(toast));
    EXPECT_TRUE(toast.achievementsAlerts.empty());
    EXPECT_EQ(toast.achievementView.achievementModel->ChildCount(), 0);
}

TEST_F(AchievementUITest, TheModelIsThePhonesOwnAndABoatStandsLower) {
    struct Case {
        const char* platform;
        AchievementId id;
        const char* model;
        Vec2 anchor;
    };
    for (const Case& test : {
             Case{"android", AchievementId::AdWatchThree, "models/boats/MotorBoat", {-380, 34}},
             Case{"android", AchievementId::AdWatchFive, "models/sharks/Hammerhead", {-400, 80}},
             Case{"iphone", AchievementId::PlayAgainSevenDay, "models/sharks/DeviceMordaxIos", {-400, 80}},
             Case{"android", AchievementId::PlayAgainSevenDay, "models/sharks/DeviceMordaxAndroid", {-400, 80}},
         }) {
        SCOPED_TRACE(test.model);
        Restart();
        // The list belongs to the fixture and outlives the restart, so the path from the case
        // before would still be in it.
        madeFrom.clear();
        // The platform has to be set before the toast picks its model: the two PlayAgainSevenDay
        // cases differ in no other input and expect different models.
        Engine::Get<Settings>().Set("platform", test.platform);
        AchievementUI& toast = MakeToast();
        toast.ShowAchievement(test.id, 4);
        EXPECT_EQ(madeFrom, std::vector<std::string>{test.model});
        EXPECT_EQ(Anchor(toast), test.anchor);
    }
}

} // namespace
