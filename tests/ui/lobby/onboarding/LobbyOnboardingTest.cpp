/*
 * Runs the lobby walkthrough and the reactive tip over a small lobby built by hand, with a
 * recording backend to catch what they report. A test spawns a view, starts it with Init(),
 * presses buttons through clicked.Invoke(), and then reads the scene tree, Prefs and the recorded
 * events. The two views hold no reference to each other here: the tip answers a signal that goes
 * out when the walkthrough is started and finds itself already completed. Reports and outros need
 * engine steps, so Step() stands between a press and a check that depends on them.
 */
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "meta/services/Analytics.h"
#include "meta/services/RecordingBackend.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/onboarding/LobbyOnboardingView.h"
#include "ui/lobby/onboarding/OnboardingManager.h"
#include "ui/lobby/onboarding/ReactiveOnboardingView.h"

#include <fmt/format.h>
#include <map>

namespace {

// A lobby with a row of three controls, a walkthrough of three steps over it, and the tip.
class LobbyOnboardingTest : public EngineTest {
protected:
    LobbyOnboardingTest() {
        // Installed before anything is spawned, so that the recorder is in place for the first
        // report.
        backend.Install();
        Analytics::CanLog = true;
        LobbyEvents::Init();
        // The order of the names gives the sibling indices: coins 0, upgrades 1, play 2. The test
        // of lifted controls checks that they return to these places.
        row = Spawn("row", [this](SceneObject& row) {
            for (const char* name : {"coins", "upgrades", "play"})
                controls.emplace(name, row.AddChild(name));
        });
        play = Control("play")->Add<Button>();
        // What the lobby gives Play, which the walkthrough must leave alone.
        play->clicked.Add(Action([this] { ++playPresses; }));
    }

    void TearDown() override { engine.reset(); } // Before the backend that its client talks to.

    // The overlay is left inactive at the end, so a test that finds it active knows that Init()
    // showed it.
    OnboardingManager& MakeWalkthrough() {
        SceneObject& root = Spawn("lobbyOnboarding", [this](SceneObject& overlay) {
            auto& view = overlay.Add<LobbyOnboardingView>();
            view.transitionEvents = overlay.Add<ViewTransitionEvents>();
            view.transitionEvents->disableOutroDelay = 0;
            view.blocker = overlay.AddChild("blocker");
            for (int i = 0; i < 3; ++i)
                view.stepMessages.emplace_back(overlay.AddChild(fmt::format("step{}", i)));
            auto& manager = overlay.Add<OnboardingManager>();
            manager.obView = view;
            // A popList lifts controls out of the row onto the blocker and a pushList puts them
            // back. What one step lifts the next one returns: coins go up in step 0 and back in
            // step 1, upgrades and play go up in step 1 and back in step 2. A step added here has
            // to keep that pairing, or the blocker is not empty at the end.
            manager.steps = {{.popList = {Control("coins")}},
                             {.popList = {Control("upgrades"), Control("play")}, .pushList = {Control("coins")}},
                             {.pushList = {Control("upgrades"), Control("play")}}};
            // A press on either button moves the walkthrough on by one step. Play already carries
            // the lobby's own listener, so it has two jobs while the walkthrough runs.
            manager.stepAdvancers = {overlay.AddChild("next").Add<Button>(), play};
            overlay.SetActive(false);
        });
        return root.Get<OnboardingManager>();
    }

    ReactiveOnboardingView& MakeTip() {
        SceneObject& root = Spawn("upgradesTip", [this](SceneObject& tip) {
            auto& view = tip.Add<ReactiveOnboardingView>();
            // This becomes the tail of the Prefs key that marks the tip as dismissed,
            // "ReactiveOB_Upgrades".
            view.storedKey = "Upgrades";
            view.transitionEvents = tip.Add<ViewTransitionEvents>();
            // With no delay, one Step() after the dismissal is enough for the tip to be inactive.
            view.transitionEvents->disableOutroDelay = 0;
            SceneObject& upgrades = *Control("upgrades");
            // Calling MakeTip() twice in a test gives both tips the same button: the first call
            // adds it, the second finds it.
            view.contextButton = upgrades.Find<Button>() ? *upgrades.Find<Button>() : upgrades.Add<Button>();
            tip.SetActive(false);
        });
        return root.Get<ReactiveOnboardingView>();
    }

    // The result of find() is used unchecked, so the name has to be one of the three that the
    // constructor spawned.
    Handle<SceneObject> Control(std::string_view name) const { return controls.find(name)->second; }

    // Turns two kinds of event into short strings, in the order they were recorded, and passes
    // over the rest, so other events cannot upset a comparison. A step event must carry an integer
    // "stepIndex", since the value is dereferenced directly.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const RecordingBackend::Event& event : backend.Events())
            if (event.name == "FinishedLobbyOBStep")
                reports.push_back(fmt::format("step {}", *event.body["stepIndex"].AsInteger()));
            else if (event.name == "FinishedOnboarding")
                reports.push_back("finished");
        return reports;
    }

    Button& Next(OnboardingManager& walkthrough) const {
        return *walkthrough.Object().FindChild("next")->Find<Button>();
    }

    // As a member of the derived class it is destroyed before what EngineTest owns. That is why
    // TearDown() ends the engine by hand instead of leaving it to the base.
    RecordingBackend backend;
    Handle<SceneObject> row;
    // The transparent std::less<> lets Control() look up a string_view without building a string.
    std::map<std::string, Handle<SceneObject>, std::less<>> controls;
    Handle<Button> play;
    int playPresses = 0;
};

TEST_F(LobbyOnboardingTest, EachStepIsReportedAndTheEndIsStoredOnceLeavingPlayWorking) {
    OnboardingManager& walkthrough = MakeWalkthrough();
    walkthrough.Init();
    Step();
    EXPECT_TRUE(walkthrough.Object().IsActiveSelf());
    // Three presses take the step from 0 to 3: two on "next", the last on Play. Each reports the
    // step it leaves, and the third also reports the end.
    Next(walkthrough).clicked.Invoke();
    Next(walkthrough).clicked.Invoke();
    play->clicked.Invoke(); // Play advances too, and still plays.
    Step(2);                // The reports go out on the next step.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"step 0", "step 1", "step 2", "finished"}));
    EXPECT_TRUE(Prefs::HasKey(OnboardingManager::completeKey));
    EXPECT_EQ(playPresses, 1);

    // Past the end the advancers are the lobby's again.
    Next(walkthrough).clicked.Invoke();
    play->clicked.Invoke();
    Step(2);
    // Still the four from before: three steps and one end.
    EXPECT_EQ(Reports().size(), 4u);
    EXPECT_EQ(playPresses, 2);
    // The step rests at 3, the number of steps, however often the buttons are pressed afterwards.
    EXPECT_EQ(walkthrough.step, 3);
}

TEST_F(LobbyOnboardingTest, ChoosingMordaxModeAgainMidWayKeepsOnePressToOneStepAndTheControlsInPlace) {
    OnboardingManager& walkthrough = MakeWalkthrough();
    walkthrough.Init();
    Next(walkthrough).clicked.Invoke();
    // If this second Init() added the listeners again, the next press would go from step 1 to 3
    // and store the completion key. The checks on the step and the key below would both catch
    // that.
    walkthrough.Init(); // Shows the second step again, whose coins are back in the row already.
    EXPECT_EQ(Control("coins")->Parent()->name, "row");
    Next(walkthrough).clicked.Invoke();
    EXPECT_EQ(walkthrough.step, 2);
    EXPECT_FALSE(Prefs::HasKey(OnboardingManager::completeKey));
}

TEST_F(LobbyOnboardingTest, LiftedControlsStandAboveTheBlockerAndGoBackToTheirOwnPlaces) {
    OnboardingManager& walkthrough = MakeWalkthrough();
    LobbyOnboardingView& view = *walkthrough.obView;
    const auto parentName = [this](std::string_view name) { return Control(name)->Parent()->name; };
    // One flag for each message in step order, so a comparison also shows that the other messages
    // are hidden.
    const auto shownMessages = [&] {
        std::vector<bool> shown;
        for (const Handle<SceneObject>& message : view.stepMessages)
            shown.push_back(message->IsActiveSelf());
        return shown;
    };

    walkthrough.Init();
    EXPECT_EQ(parentName("coins"), "blocker");
    EXPECT_EQ(shownMessages(), (std::vector<bool>{true, false, false}));

    // Lifted in one step and put back in the next: back in its row, where it stood.
    Next(walkthrough).clicked.Invoke();
    EXPECT_EQ(parentName("coins"), "row");
    EXPECT_EQ(Control("coins")->SiblingIndex(), 0);
    EXPECT_EQ(parentName("upgrades"), "blocker");
    EXPECT_EQ(parentName("play"), "blocker");
    EXPECT_EQ(shownMessages(), (std::vector<bool>{false, true, false}));

    // The last step lifts nothing and puts everything back.
    Next(walkthrough).clicked.Invoke();
    std::vector<std::string> order;
    for (SceneObject* child : row->Children())
        order.push_back(child->name);
    EXPECT_EQ(order, (std::vector<std::string>{"coins", "upgrades", "play"}));
    EXPECT_EQ(view.blocker->ChildCount(), 0);
    EXPECT_EQ(shownMessages(), (std::vector<bool>{false, false, true}));
}

TEST_F(LobbyOnboardingTest, TheTipShowsAtEachSignalUntilItIsDismissedAndThenNeverAgain) {
    // The value 0 still counts as done: it is the presence of the key that decides, not its
    // number.
    Prefs::SetInt(OnboardingManager::completeKey, 0);
    OnboardingManager& walkthrough = MakeWalkthrough();
    ReactiveOnboardingView& tip = MakeTip();
    // Comes before the walkthrough's Init(), so that the tip is ready when the signal goes out.
    tip.Init();
    Button& upgrades = *tip.contextButton;

    walkthrough.Init();
    EXPECT_FALSE(walkthrough.Object().IsActiveSelf()); // Done before: the walkthrough stays away.
    EXPECT_TRUE(tip.Object().IsActiveSelf());
    walkthrough.Init(); // Mordax mode chosen again while it shows.
    upgrades.clicked.Invoke();
    Step();
    EXPECT_FALSE(tip.Object().IsActiveSelf());
    EXPECT_TRUE(Prefs::HasKey("ReactiveOB_Upgrades"));

    // Dismissed in this lobby: another signal does not bring it back.
    walkthrough.Init();
    Step();
    EXPECT_FALSE(tip.Object().IsActiveSelf());

    // Nor in the next lobby.
    LobbyEvents::Init();
    // A new tip object has no memory of the dismissal, so the stored key is what has to keep it
    // away.
    ReactiveOnboardingView& again = MakeTip();
    again.Init();
    walkthrough.Init();
    Step();
    EXPECT_FALSE(again.Object().IsActiveSelf());
}

} // namespace
