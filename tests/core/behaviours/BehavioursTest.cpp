/*
 * Runs the small timing and switching components, each on objects of its own, and checks what has
 * happened just before and just after the moment each is due. Most tests count calls or record
 * them in a list, so that a missing, doubled or misplaced call shows. The later ones cover the
 * waits, both asked directly and awaited in a routine, and the delayed calls that hang on an
 * owner.
 */
#include "core/behaviours/DelayedCalls.h"
#include "core/behaviours/DestroyTimed.h"
#include "core/behaviours/DisableOnStateEnd.h"
#include "core/behaviours/DisableTimed.h"
#include "core/behaviours/EnabledConstraint.h"
#include "core/behaviours/HandlerEventComponent.h"
#include "core/behaviours/OnDisabled.h"
#include "core/behaviours/OnEnabled.h"
#include "core/behaviours/TimedEvent.h"
#include "core/behaviours/ToggleAction.h"
#include "core/behaviours/Waits.h"
#include "platform/animation/Animator.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Behaviours = EngineTest;

TEST_F(Behaviours, DestroyTimedGoesAfterItsTimeFromTheStart) {
    const Handle<SceneObject> flare =
        Spawn("Flare", [](SceneObject& flare) { flare.Add<DestroyTimed>().destroyTime = 1; });
    RunFor(0.9);
    EXPECT_TRUE(flare);
    // Now 1.1 s in all, past the 1 s set; the check at 0.9 s shows that it did not go early.
    RunFor(0.2);
    EXPECT_FALSE(flare);
}

TEST_F(Behaviours, DisableTimedHidesAgainEachTimeItIsShownOrDestroysWhenAsked) {
    SceneObject& toast =
        Spawn("Toast", [](SceneObject& toast) { toast.Add<DisableTimed>().disableAfterSeconds = 0.5f; });
    RunFor(0.6);
    EXPECT_FALSE(toast.IsActiveSelf());
    toast.SetActive(true);
    // By now a full second has passed since the spawn, so the toast is still shown only because
    // its 0.5 s began anew when it was activated.
    RunFor(0.4);
    EXPECT_TRUE(toast.IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(toast.IsActiveSelf());

    const Handle<SceneObject> splash = Spawn("Splash", [](SceneObject& splash) {
        auto& timed = splash.Add<DisableTimed>();
        timed.disableAfterSeconds = 0.5f;
        timed.destroy = true;
    });
    RunFor(0.6);
    EXPECT_FALSE(splash);
}

TEST_F(Behaviours, OnEnabledWaitsAndForgetsWhenDeactivatedFirstWhileOnDisabledCallsAtOnce) {
    std::vector<std::string> calls;
    SceneObject& light = SceneObject::Create("Light");
    // Deactivated before the components are added, so that creation itself records neither an "on"
    // nor an "off".
    light.SetActive(false);
    auto& enabled = light.Add<OnEnabled>();
    enabled.enableDelayTime = 1;
    enabled.Enable.Add([&] { calls.push_back("on"); });
    light.Add<OnDisabled>().Disabled.Add([&] { calls.push_back("off"); });

    light.SetActive(true);
    RunFor(0.5);
    light.SetActive(false);
    light.SetActive(true);
    // The first 0.5 s of waiting must not count. If it did, "on" would have come 0.5 s into this
    // run; instead the full second starts again, and "on" arrives during the next 0.2 s.
    RunFor(0.9);
    EXPECT_THAT(calls, ElementsAre("off"));
    RunFor(0.2);
    // Destroying an active object disables it on the way, which gives the last "off".
    DestroyNow(light);
    EXPECT_THAT(calls, ElementsAre("off", "on", "off"));
}

TEST_F(Behaviours, EnabledConstraintFollowsItsParentOnlyWhileActive) {
    SceneObject& leader = SceneObject::Create("Leader");
    SceneObject& follower = SceneObject::Create("Follower");
    auto& constraint = SceneObject::Create("Constraint").Add<EnabledConstraint>();
    constraint.parent = leader;
    constraint.child = follower;

    // The constraint has not been made active yet, so the follower must stay as it is.
    leader.SetActive(false);
    Step();
    EXPECT_TRUE(follower.IsActiveSelf());
    constraint.active = true;
    Step();
    EXPECT_FALSE(follower.IsActiveSelf());
    // The constraint's own object is switched off while its flag stays set, and that too must stop
    // the following: the leader comes back but the follower stays hidden.
    constraint.Object().SetActive(false);
    leader.SetActive(true);
    Step();
    EXPECT_FALSE(follower.IsActiveSelf());
}

TEST_F(Behaviours, TimedAndHandlerEventsCallTheirLists) {
    int calls = 0;
    SceneObject& horn = SceneObject::Create("Horn");
    auto& timed = horn.Add<TimedEvent>();
    timed.delay = 0.5f;
    timed.Events.Add([&] { ++calls; });
    timed.TriggerTimedEvent();
    RunFor(0.4);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);

    auto& handler = horn.Add<Tarsk::Gui::HandlerEventComponent>();
    handler.Handlers().Add([&] { calls += 10; });
    // Invoke calls its list at once, without a step: 1 from the timed event and 10 from here make
    // 11.
    handler.Invoke();
    EXPECT_EQ(calls, 11);
}

TEST_F(Behaviours, ToggleActionAlternatesAndCanBeSetOrForcedOff) {
    std::vector<std::string> calls;
    auto& toggle = SceneObject::Create("Toggle").Add<GlimmetUI::ToggleAction>();
    toggle.onEvents.Add([&] { calls.push_back("on"); });
    toggle.offEvents.Add([&] { calls.push_back("off"); });
    // True means that the first call runs the on list.
    toggle.toggleOn = true;

    toggle.CallNextToggleableAction();
    toggle.CallNextToggleableAction();
    toggle.CallNextToggleableAction();
    toggle.CallOffActionIfOn();
    // The toggle is off already, so this second call must add nothing.
    toggle.CallOffActionIfOn();
    toggle.CallNextToggleableAction();
    // This calls no list, and the call after it gives "off": true here stands for being on now,
    // not for "on" coming next.
    toggle.SetNextState(true);
    toggle.CallNextToggleableAction();
    EXPECT_THAT(calls, ElementsAre("on", "off", "on", "off", "on", "off"));
}

TEST_F(Behaviours, WaitsEndAtTheQuestionThatTheyCountTo) {
    const auto questions = [](auto wait) {
        // The count starts at one because the question that ends the wait is counted too:
        // WaitForFrames(2) answers true, true, false, which makes 3. The limit of 1000 keeps a
        // wait that never ends from hanging the test.
        int asked = 1;
        while (wait.KeepWaiting() && asked < 1000)
            ++asked;
        return asked;
    };
    EXPECT_EQ(questions(WaitForFrames(0)), 1);
    EXPECT_EQ(questions(WaitForFrames(2)), 3);

    // Four steps a second: a 3 s limit is reached at the 12th question.
    Time::SetTargetFrameRate(4);
    // The step brings the new frame length into force. The loop in the lambda takes no steps, so a
    // timed wait must add one frame's 0.25 s at each question.
    Step();
    EXPECT_EQ(questions(WaitUntilWithTimeout([] { return true; }, 3)), 1);
    EXPECT_EQ(questions(WaitUntilWithTimeout([] { return false; }, 3)), 12);
    EXPECT_EQ(questions(WaitWhileWithTimeout([] { return false; }, 3)), 1);
    EXPECT_EQ(questions(WaitWhileWithTimeout([] { return true; }, 3)), 12);

    WaitUntilWithTimeout already([] { return true; }, 3);
    EXPECT_FALSE(already.KeepWaiting());
    // A condition that holds at the first question ends the wait before any time is added.
    EXPECT_EQ(already.timeElapsed, 0);
    EXPECT_FALSE(already.IsTimedOut());
}

TEST_F(Behaviours, ARoutineCanWaitOnAConditionWithATimeLimit) {
    struct Login : Component {
        Routine Wait() {
            WaitUntilWithTimeout wait([this] { return isDone; }, 2);
            // The wait is a named local rather than a temporary so that it can still be asked
            // afterwards whether it timed out.
            co_await wait;
            timedOut = wait.IsTimedOut();
            finishedAt = Time::Now();
        }
        bool isDone = false, timedOut = false;
        double finishedAt = -1;
    };
    auto& login = SceneObject::Create("Login").Add<Login>();
    login.Start(login.Wait());
    RunFor(1);
    login.isDone = true;
    Step();
    EXPECT_FALSE(login.timedOut);
    // The condition is looked at once a step, so a flag set after 1 s is noticed one frame of 1/60
    // s later.
    EXPECT_NEAR(login.finishedAt, 1 + 1.0 / 60, 1e-6);

    auto& slow = SceneObject::Create("Slow").Add<Login>();
    slow.Start(slow.Wait());
    RunFor(3);
    EXPECT_TRUE(slow.timedOut);
}

TEST_F(Behaviours, DelayedCallsComeDueOnGameTimeForInactiveOwnersButNotEndedOnes) {
    SceneObject& sleeper = SceneObject::Create("Sleeper");
    sleeper.SetActive(false);
    const auto& owner = sleeper.Add<TimedEvent>();
    int calls = 0;
    // Two calls with the same owner and the same delay must both be kept. At half speed, 1.9 s of
    // running is only 0.95 s of game time, and 2.1 s is 1.05 s, past the delay of 1.
    DelayedCalls::After(1, {&owner, [&] { ++calls; }});
    DelayedCalls::After(1, {&owner, [&] { ++calls; }});
    Time::SetScale(0.5f);
    RunFor(1.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 2);

    // A delay that is not a number is none, and holds back no later call.
    DelayedCalls::After(std::nan(""), {&owner, [&] { ++calls; }});
    DelayedCalls::After(0.5, {&owner, [&] { ++calls; }});
    RunFor(1.1);
    EXPECT_EQ(calls, 4);

    DelayedCalls::After(0.1, {&owner, [&] { ++calls; }});
    // The owner goes before its 0.1 s is up, so the pending call must be dropped and the count
    // stays at 4.
    DestroyNow(sleeper);
    RunFor(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(Behaviours, DisableOnStateEndHidesAtTheFirstUpdatePastFourFifths) {
    SceneObject& splash = SceneObject::Create("Splash");
    auto& animator = splash.Add<Animator>(
        AnimatorGraph()
            .State("Rest")
            .State("Burst", AnimationClip().Lasting(1), {.behaviour = std::make_shared<DisableOnStateEnd>()})
            .Share());
    Step();
    animator.Play("Burst");
    // The clip lasts 1 s, so the limit lies at 0.8 s: 0.79 s is still short of it, and 0.82 s is
    // past.
    RunFor(0.79);
    EXPECT_TRUE(splash.IsActiveSelf());
    RunFor(0.03);
    EXPECT_FALSE(splash.IsActiveSelf());
}

} // namespace
