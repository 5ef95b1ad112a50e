/*
 * Checks how threat builds up from kills, opens levels and shows on the meter. A published score
 * is added to the manager's total, the total is compared with rising thresholds, and a level
 * reached is announced as an event, shown as a message and filled in on the view. The fixture
 * records the announcements, and the tests compare them with the five fill images. Alerts are
 * separate: a test asks for them itself when a level-up is heard.
 */
#include "mordaxmode/run/ThreatLevelManager.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/ThreatLevel.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/mordaxmode/ThreatLevelView.h"

using testing::ElementsAre;
using testing::FloatEq;

namespace {

using ThreatLevelUp = MordaxModeEvents::ThreatLevelUp;

using Heard = std::pair<int32_t, ThreatLevel>;

class ThreatLevels : public EngineTest {
protected:
    ThreatLevels() {
        GameEvents::Init();
        // The subscriber holds this fixture's address. The destructor disposes of the events, so
        // no later announcement can reach a fixture that is gone.
        GameEvents::Receive<ThreatLevelUp>().Subscribe(
            [this](const ThreatLevelUp& up) { levelUps.emplace_back(up.level, up.threat); });
    }
    ~ThreatLevels() override { GameEvents::Dispose(); }

    // Builds the view and the alert holder first, since the manager is given both. It can throw:
    // an alert whose template is not found ends the set-up here.
    ThreatLevelManager& Make(std::vector<Threshold> thresholds) {
        SceneObject& hud = Spawn("threatMeter", [](SceneObject& root) {
            root.Add<WidgetRect>();
            TextWidget& message = root.AddChild("message").Add<WidgetRect>().Object().Add<TextWidget>();
            // Hidden at first, so that a visible message can only come from a level-up or a direct
            // call.
            message.Object().SetActive(false);
            std::vector<Handle<ImageWidget>> images;
            // One image for each level in rising order: index 0 fills on the way to the first
            // threshold.
            for (int i = 0; i < 5; ++i) {
                ImageWidget& image = root.AddChild("level").Add<WidgetRect>().Object().Add<ImageWidget>();
                image.fillAmount = 0;
                images.emplace_back(image);
            }
            root.AddWith<ThreatLevelView>([&](ThreatLevelView& view) {
                view.messageText = message;
                view.fillLevels = images;
            });
        });
        view = hud.Find<ThreatLevelView>();
        holder = Handle<SceneObject>(SceneObject::Create("alerts"));
        SceneObject& object = Spawn("threat", [&](SceneObject& root) {
            root.AddWith<ThreatLevelManager>([&](ThreatLevelManager& manager) {
                manager.levelsConfig = std::make_shared<const ThreatLevelsConfig>(ThreatLevelsConfig{thresholds});
                // Knows a single name. The empty template for the rest is what the test of a
                // missing alert relies on.
                manager.findTemplate = [this](std::string_view name) {
                    return name == "alert/Siren" ? siren : Template();
                };
                manager.alertHolder = holder;
            });
        });
        ThreatLevelManager& manager = object.Get<ThreatLevelManager>();
        manager.Init(view, 0);
        return manager;
    }

    // The thresholds carry no alert. Tests that need one set it afterwards.
    static std::vector<Threshold> Amounts(std::initializer_list<int32_t> amounts) {
        std::vector<Threshold> thresholds;
        for (const int32_t amount : amounts)
            thresholds.push_back({.amount = amount});
        return thresholds;
    }

    static void Kill(int32_t score) { GameEvents::Publish(MordaxModeEvents::ThreatUpdate{score}); }

    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const Handle<ImageWidget>& image : view->fillLevels)
            fills.push_back(image->fillAmount);
        return fills;
    }
    bool MessageShown() const { return view->messageText->Object().IsActiveSelf(); }

    Template siren{"Siren", [](SceneObject&) {}};
    std::vector<Heard> levelUps;
    Handle<ThreatLevelView> view;
    Handle<SceneObject> holder;
};

TEST_F(ThreatLevels, EachThresholdReachedOpensTheNextLevel) {
    ThreatLevelManager& manager = Make(Amounts({100, 250, 500}));
    // A threshold counts as soon as it is reached: 99 gives level 0 and 100 gives level 1. Past
    // the last one the level stays at 3.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {99, 0}, {100, 1}, {249, 1}, {499, 2}, {500, 3}, {9999, 3}};
    for (const auto& [amount, level] : cases)
        EXPECT_EQ(manager.GetThreatLevelFromAmount(amount), level) << amount;
    // The config is replaced after set-up, and the next call already answers from the new one.
    manager.levelsConfig = std::make_shared<const ThreatLevelsConfig>();
    EXPECT_EQ(manager.GetThreatLevelFromAmount(1000), 0) << "no thresholds, no levels";
}

TEST_F(ThreatLevels, ALevelUpIsAnnouncedOnceAndTheMeterFillsTowardTheNextThreshold) {
    Make(Amounts({100, 250, 500, 1000, 2000}));
    Kill(60);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_FALSE(MessageShown());
    // 60 of the 100 needed for the first level.
    EXPECT_THAT(Fills(), ElementsAre(FloatEq(0.6f), 0, 0, 0, 0));

    Kill(50);
    EXPECT_THAT(levelUps, ElementsAre(Heard{1, ThreatLevel::LevelOne}));
    // The total is 110. The first level is full, and the second has 10 of the 150 that lie between
    // 100 and 250.
    EXPECT_THAT(Fills(), ElementsAre(1, FloatEq(10.0f / 150), 0, 0, 0));
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(view->messageText->text, "NEW THREAT!");
    // Together with the wait below this brackets the message's time: still there at 1.4 seconds,
    // gone at 1.6.
    RunFor(1.4);
    EXPECT_TRUE(MessageShown());
    RunFor(0.2);
    EXPECT_FALSE(MessageShown());
}

TEST_F(ThreatLevels, AJumpOverSeveralThresholdsIsOneLevelUpToTheLevelReached) {
    ThreatLevelManager& manager = Make(Amounts({100, 250, 500, 1000, 2000}));
    Kill(90);
    // 90 + 510 = 600 passes 100, 250 and 500 in one step. Only the level reached is announced, and
    // the meter shows (600 - 500) / (1000 - 500) = 0.2 of the next.
    Kill(510);
    EXPECT_THAT(levelUps, ElementsAre(Heard{3, ThreatLevel::LevelThree}));
    EXPECT_THAT(Fills(), ElementsAre(1, 1, 1, FloatEq(0.2f), 0));
    EXPECT_EQ(manager.sliderValues.prevVal, 500);
    EXPECT_EQ(manager.sliderValues.nextVal, 1000);
}

TEST_F(ThreatLevels, AtTheTopLevelTheMeterIsFullAndKeepsTheLastShare) {
    ThreatLevelManager& manager = Make(Amounts({100, 250, 500, 1000, 2000}));
    Kill(1990);
    // 1990 lies between 1000 and 2000, so the share is 990 / 1000.
    EXPECT_FLOAT_EQ(manager.latestPercent, 0.99f);
    // This brings the total to exactly 2000, the last threshold. With no next one to measure
    // against, latestPercent keeps its 0.99 while the images all show full. The 5000 that follow
    // still add to the total but announce nothing.
    Kill(10);
    Kill(5000);
    EXPECT_THAT(levelUps, ElementsAre(Heard{4, ThreatLevel::LevelFour}, Heard{5, ThreatLevel::LevelFive}));
    EXPECT_EQ(manager.threatLevel, 5);
    EXPECT_EQ(manager.threatAmount, 7000);
    EXPECT_FLOAT_EQ(manager.latestPercent, 0.99f);
    EXPECT_THAT(Fills(), ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(ThreatLevels, AnAlertStandsAtTheOriginForAWhileAndAThresholdWithoutOneShowsNothing) {
    std::vector<Threshold> thresholds = Amounts({100, 250});
    thresholds[1].alert = "alert/Siren";
    ThreatLevelManager& manager = Make(thresholds);
    // The alert is shown from within the announcement, so it is already in the holder when Kill
    // returns.
    GameEvents::Receive<ThreatLevelUp>().Subscribe([&] { manager.ShowThreatAlert(); });

    Kill(100);
    EXPECT_EQ(holder->ChildCount(), 0);
    // The total becomes 250, the second threshold, which is the one that has an alert.
    Kill(150);
    ASSERT_EQ(holder->ChildCount(), 1);
    // Held by handle and not by reference, because the handle can still be asked after the alert
    // has been destroyed.
    const Handle<SceneObject> alert(*holder->Children()[0]);
    EXPECT_EQ(alert->name, "Siren");
    EXPECT_EQ(alert->Position(), Vec3{});
    RunFor(2.4);
    EXPECT_TRUE(alert);
    RunFor(0.2);
    EXPECT_FALSE(alert);
}

TEST_F(ThreatLevels, AnAlertThatNamesNoTemplateStopsTheRunsSetUp) {
    std::vector<Threshold> thresholds = Amounts({100});
    thresholds[0].alert = "alert/Missing";
    EXPECT_THROW(Make(thresholds), std::invalid_argument);
}

TEST_F(ThreatLevels, TheViewRaisesTheThreatAndANewMessageStaysForItsWholeDelay) {
    ThreatLevelManager& manager = Make(Amounts({100, 250}));
    // Raising the threat through the view has the same effect as a published kill: 120 passes the
    // threshold of 100.
    view->IncreaseThreat(120);
    EXPECT_EQ(manager.threatLevel, 1);

    RunFor(1);
    // The first message would end half a second from now. The new one must last its own 1.5
    // seconds, so it is checked at 1.4 and 1.6.
    view->ShowMessage("BEWARE", 1.5f);
    EXPECT_EQ(view->messageText->text, "BEWARE");
    RunFor(1.4);
    EXPECT_TRUE(MessageShown()) << "the first message's timer no longer hides it";
    RunFor(0.2);
    EXPECT_FALSE(MessageShown());
    // The five images have indices 0 to 4.
    EXPECT_THROW(view->SetFillValueToLevel(5, 1), std::out_of_range);
}

} // namespace
