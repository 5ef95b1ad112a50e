/*
 * Drives the stage onboarding through published game events and button clicks, then checks what it
 * shows, publishes and stores. The fixture builds one scene holding the view and the manager, and
 * records the time of each GameStart and the number of trail shut-offs. Tests publish deaths by
 * tag and advance time with Step or RunFor before looking at what is on screen.
 */
#include "content/screens/StageOnboardingScreen.h"
#include "core/settings/Prefs.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/mordaxmode/OBStepPanel.h"
#include "ui/mordaxmode/OnboardingView.h"
#include "ui/mordaxmode/StageOnboardingManager.h"

namespace {

class StageOnboarding : public EngineTest {
protected:
    StageOnboarding() {
        // The events are set up before the scene and the subscriptions that use them. The handlers
        // below capture this, so the destructor disposes the events together with the fixture.
        GameEvents::Init();
        Spawn("scene", [this](SceneObject& root) {
            MordaxModeView& made = root.Add<MordaxModeView>();
            tutorial = AddStageOnboarding(root, made);
            view = made;
        });
        Step();
        GameEvents::Receive<GameEvents::GameStart>().Subscribe(Handler<const GameEvents::GameStart&>(
            [this](const GameEvents::GameStart& start) { startedAt.push_back(start.gameTime); }));
        GameEvents::Receive<GameEvents::DeactivateOBTrails>().Subscribe(
            Handler<const GameEvents::DeactivateOBTrails&>([this](const auto&) { ++trailsOff; }));
    }
    ~StageOnboarding() override { GameEvents::Dispose(); }

    // Tests read startedAt and trailsOff right after this call, with no Step, so the reaction to a
    // death has to arrive within Publish.
    void Fell(const char* tag) {
        SceneObject& victim = SceneObject::Create(tag);
        victim.tag = tag;
        GameEvents::Publish(GameEvents::Death{.victim = victim});
    }
    bool MessageShown(int index) const { return tutorial->passiveStepMessages.at(index)->Object().IsActive(); }

    Handle<StageOnboardingManager> tutorial;
    Handle<MordaxModeView> view;
    std::vector<int> startedAt;
    int trailsOff = 0;
};

TEST_F(StageOnboarding, RunsOnlyOnTheTutorialsStageUntilItIsDone) {
    EXPECT_FALSE(tutorial->Init(StageType::Corvale)) << "no trails, pier or building to end it there";
    Fell("Building");
    EXPECT_TRUE(startedAt.empty());
    EXPECT_FALSE(Prefs::HasKey("StageOnboardingComplete"));

    // The key's presence marks the tutorial as done, not its value: even a stored 0 makes Init
    // return false on the onboarding stage.
    Prefs::SetInt("StageOnboardingComplete", 0);
    EXPECT_FALSE(tutorial->Init(StageType::Corvale_Onboarding));
    Fell("Building");
    EXPECT_TRUE(startedAt.empty());
}

TEST_F(StageOnboarding, TheBuildingEndsItAndThePierStillTurnsTheTrailsOffLater) {
    ASSERT_TRUE(tutorial->Init());
    Fell("Swimmer");
    Fell("Building");
    // The swimmer's death adds no start, so the list holds just the building's 6.
    EXPECT_EQ(startedAt, std::vector<int>{6});
    EXPECT_TRUE(Prefs::HasKey("StageOnboardingComplete"));
    EXPECT_TRUE(MessageShown(2));
    Fell("Building");
    EXPECT_EQ(startedAt.size(), 1u) << "a second building changes nothing";
    RunFor(5.1);
    EXPECT_FALSE(MessageShown(2));

    tutorial->ShowPassiveStep(1, 0);
    RunFor(3);
    EXPECT_TRUE(MessageShown(1)) << "a message without a duration stays";
    Fell("Pier");
    EXPECT_EQ(trailsOff, 1);
    // The trails event arrives at once, while the message gets two steps to disappear.
    Step(2);
    EXPECT_FALSE(MessageShown(1));
    Fell("Pier");
    EXPECT_EQ(trailsOff, 1);
}

TEST_F(StageOnboarding, AStepAnswersOnlyAfterItsDelayAndOnce) {
    ASSERT_TRUE(tutorial->Init());
    tutorial->ShowPassiveStep(0, 0);
    int continued = 0;
    tutorial->ShowStep(0, Action([&] { ++continued; }));
    Step();
    EXPECT_FALSE(MessageShown(0)) << "a step replaces the messages";
    Button& button = tutorial->stepPanels[0]->ContextButton();
    // At 1.9 seconds the click is still ignored; 0.2 later, at about 2.1, it counts.
    RunFor(1.9);
    button.clicked.Invoke();
    EXPECT_EQ(continued, 0);
    RunFor(0.2);
    button.clicked.Invoke();
    // No step separates these two clicks, so the panel must stop answering on the first one.
    button.clicked.Invoke();
    EXPECT_EQ(continued, 1);
    Step();
    EXPECT_FALSE(tutorial->stepPanels[0]->Object().IsActive());
}

TEST_F(StageOnboarding, TheHowToPlayCardHidesBeforeItsActionRunsAndAnswersOneTap) {
    OnboardingView& howTo = *view->onboardingView;
    int starts = 0;
    howTo.SetContinueCallback(Action([&] {
        ++starts;
        howTo.tapToContinueButton->clicked.Invoke(); // the card let go of the button before this ran
    }));
    howTo.Show();
    EXPECT_TRUE(howTo.Object().IsActive());
    howTo.tapToContinueButton->clicked.Invoke();
    howTo.tapToContinueButton->clicked.Invoke();
    EXPECT_EQ(starts, 1);
    Step();
    EXPECT_FALSE(howTo.Object().IsActive());
}

} // namespace
