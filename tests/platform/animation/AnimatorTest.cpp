/*
 * Steps animators through small graphs and checks the state they are in, the triggers they hold
 * and the values they write to objects. A step is a sixtieth of a second, so Step(30) is half a
 * second and each expected pose can be worked out from the step count. The fixture's graph on the
 * clam serves the tests of states and triggers; later tests build objects and graphs of their own.
 * Clip moves and turns are offsets added to an object's rest pose, so expected positions are the
 * rest plus the offset.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Constraints.h"
#include "support/EngineTest.h"

namespace {

struct Glow final : Component {
    float strength = 0.25f;
};

// Deactivates its animator's object once a state is 80% through.
struct HideNearTheEnd final : StateBehaviour {
    // Const, with the animator passed in, because the graph holds the behaviour through a shared
    // pointer; anything that belongs to one animator has to live elsewhere.
    void OnStateUpdate(Animator& animator, float normalizedTime) const override {
        if (normalizedTime > 0.8f)
            animator.Object().SetActive(false);
    }
};

class Animating : public EngineTest {
protected:
    // Poke comes from Snap's options and works from any state, even from Snap itself, while Shine
    // needs Rest and a true Dark. The lid rests at height 1 with strength 0.25, the values that
    // the tests expect back once a clip lets go.
    Animating() {
        SceneObject& clam = SceneObject::Create("clam");
        lid = &clam.AddChild("lid", {.position = {0, 1, 0}});
        lid->Add<Glow>();
        animator = &clam.Add<Animator>(
            AnimatorGraph()
                .State("Rest")
                .State("Snap", AnimationClip().Move("lid", {{0, {}}, {0.5f, {0, 2, 0}, Ease::Linear}}),
                       {.trigger = "Poke", .next = "Rest"})
                .State("Glow", AnimationClip().Drive({"lid", &Glow::strength}, {{0, 1}}).Loop().Lasting(1))
                .State("Fade", AnimationClip().Lasting(1), {.behaviour = std::make_shared<HideNearTheEnd>()})
                .Transition({.from = "Rest",
                             .to = "Glow",
                             .trigger = "Shine",
                             .when = [](const Animator& a) { return a.Bool("Dark"); }})
                .Share());
        // This step runs before each test body and is not part of the step counts there.
        Step();
    }

    SceneObject* lid = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animating, ATriggerWaitsForATransitionThatCanTakeIt) {
    animator->SetTrigger("Shine");
    // Half a second without Dark: the trigger is neither used up nor dropped, and it fires in the
    // first step after the condition holds.
    Step(30);
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_TRUE(animator->IsTriggerSet("Shine"));

    animator->SetBool("Dark", true);
    Step();
    EXPECT_EQ(animator->StateName(), "Glow");
    EXPECT_FALSE(animator->IsTriggerSet("Shine"));
    EXPECT_EQ(lid->Get<Glow>().strength, 1);

    // A state that leaves a value alone puts it back to rest.
    animator->Play("Rest");
    Step();
    EXPECT_EQ(lid->Get<Glow>().strength, 0.25f);
}

TEST_F(Animating, KnowsTheTriggersThatItsTransitionsWaitFor) {
    EXPECT_TRUE(animator->TakesTrigger("Poke"));  // from a state's options
    EXPECT_TRUE(animator->TakesTrigger("Shine")); // from a transition
    EXPECT_FALSE(animator->TakesTrigger("Snap")); // a state is no trigger
}

TEST_F(Animating, ClipsMoveFromTheRestThatOtherCodeGives) {
    animator->SetTrigger("Poke");
    Step(15); // A quarter of a second into the snap.
    // Snap climbs 2 in half a second, so after a quarter it adds 1 to the rest height of 1.
    EXPECT_NEAR(lid->LocalPosition().y, 2, 1e-4);

    // Only x changes; y is written back as the animator left it. That height must not be taken for
    // a new rest, or the offset would count twice.
    lid->SetLocalPosition({5, lid->LocalPosition().y, 0}); // Something else moves the lid meanwhile.
    Step(10);
    EXPECT_NEAR(lid->LocalPosition().x, 5, 1e-5);
    // 25 of the clip's 30 steps have passed, so the height is 1 + 2 * 25 / 30, about 2.67.
    EXPECT_NEAR(lid->LocalPosition().y, 1 + 2 * (25.0f / 30), 1e-4);

    RunFor(1); // Past the end: back to rest, by way of `next`.
    EXPECT_EQ(animator->StateName(), "Rest");
    // The outside change to x has become part of the rest and stays, while y returns to 1.
    EXPECT_NEAR(Distance(lid->LocalPosition(), {5, 1, 0}), 0, 1e-5);
}

TEST_F(Animating, PlayingTheCurrentStateDoesNotRestartIt) {
    animator->Play("Glow");
    Step(30);
    const float before = animator->NormalizedTime();
    animator->Play("Glow");
    Step();
    EXPECT_GT(animator->NormalizedTime(), before);
    // 30 steps and 1 more of a one-second clip; a restart would have given 1/60.
    EXPECT_NEAR(animator->NormalizedTime(), 31.0f / 60, 1e-4);

    // A trigger to the state it is in does start it again.
    animator->SetTrigger("Poke");
    Step(10);
    animator->SetTrigger("Poke");
    // Without a restart this would be the eleventh step, at 11/30.
    Step();
    EXPECT_NEAR(animator->NormalizedTime(), 1.0f / 30, 1e-4) << "a sixtieth of a half-second clip";
}

TEST_F(Animating, DeactivationStartsOverAndTheInactiveIgnoreTriggers) {
    animator->Play("Glow");
    // Shine cannot be taken from Glow, so it stays pending and gives the deactivation something to
    // clear.
    animator->SetTrigger("Shine");
    Step(5);

    // Merely disabled, it pauses.
    animator->SetEnabled(false);
    Step(5);
    EXPECT_EQ(animator->StateName(), "Glow");
    // Five steps ran while enabled and five while disabled, and only the first five count.
    EXPECT_NEAR(animator->NormalizedTime(), 5.0f / 60, 1e-4);
    animator->SetEnabled(true);

    SceneObject& clam = animator->Object();
    clam.SetActive(false);
    // Checked without a step in between: the reset happens within SetActive itself.
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_FALSE(animator->IsTriggerSet("Shine"));
    // Both calls reach an inactive object and are dropped, not kept for later, so it wakes in
    // Rest.
    animator->SetTrigger("Poke");
    animator->Play("Glow");
    clam.SetActive(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_FALSE(animator->IsTriggerSet("Poke"));
}

TEST_F(Animating, AStateBehaviourReadsNormalizedTime) {
    animator->Play("Fade");
    // 48 / 60 is 0.8, which does not exceed the behaviour's limit; the next step, 49 / 60, does.
    Step(48);
    EXPECT_TRUE(animator->Object().IsActive()) << "80% of a second is 48 steps";
    Step();
    EXPECT_FALSE(animator->Object().IsActive());
}

// A target is named either by a transition's `to` or by a state's `next`. An unknown name in
// either throws, so no animator gets such a graph.
TEST_F(Animating, AGraphWithATransitionToNowhereIsRefused) {
    EXPECT_THROW(AnimatorGraph().State("Rest").Transition({.to = "Sleep"}).Share(), std::invalid_argument);
    EXPECT_THROW(AnimatorGraph().State("Rest", {}, {.next = "Sleep"}).Share(), std::invalid_argument);
}

TEST_F(Animating, EventsFireEachTimePlayPassesThemAndMayChangeTheState) {
    std::vector<std::string> calls;
    // The callback copies `what`, since the argument is gone when the clip calls it, but shares
    // `calls` by reference.
    const auto note = [&](const std::string& what) { return [&calls, what](SceneObject&) { calls.push_back(what); }; };
    SceneObject& bird = SceneObject::Create("bird");
    auto& flapper = bird.Add<Animator>(
        AnimatorGraph()
            .State("Flap", AnimationClip().Call(0, note("down")).Call(0.25f, note("up")).Lasting(0.5f).Loop())
            .State("Land", AnimationClip().Call(1, note("landed")), {.trigger = "Land"})
            .Share());
    // The half-second loop calls down at 0, 0.5 and 1 and up at 0.25 and 0.75. Stopping at 1.1
    // keeps clear of the next call at 1.25.
    RunFor(1.1);
    EXPECT_THAT(calls, testing::ElementsAre("down", "up", "down", "up", "down"));

    calls.clear();
    flapper.SetTrigger("Land");
    // Land neither loops nor has a next state, so the second half of this time is spent at its
    // end, where the event must not fire again.
    RunFor(2);
    EXPECT_THAT(calls, testing::ElementsAre("landed")) << "an event at the very end fires once";
    EXPECT_EQ(flapper.StateName(), "Land");
}

TEST_F(Animating, OverlaysFollowAParameterOnTopOfEveryState) {
    SceneObject& shark = SceneObject::Create("shark");
    SceneObject& body = shark.AddChild("body");
    auto& swimmer = shark.Add<Animator>(
        AnimatorGraph()
            .State("Swim", AnimationClip().Turn("body", {{0, {0, 10, 0}}}))
            .Follow("XDIR",
                    AnimationClip().Turn("body", {{-1, {0, -30, 0}, Ease::Linear}, {1, {0, 30, 0}, Ease::Linear}}))
            .Share());
    swimmer.SetFloat("XDIR", -0.5f);
    Step();
    // At -0.5 the overlay turns by -15, and Swim's own 10 makes it -5. DeltaAngle is used because
    // the same angle may be read back as 355.
    EXPECT_NEAR(DeltaAngle(0, body.LocalRotation().EulerAngles().y), -5, 0.01f);

    // Damped, a parameter closes about two thirds of its gap in the damping time.
    for (int i = 0; i < 30; ++i)
        swimmer.SetFloat("XDIR", 0.5f, 0.5f, 1.0f / 60);
    // The gap is 1, and 30 calls of 1/60 second make up the damping time of 0.5, so 1 - 1/e, or
    // 0.632, of it closes. The calls alone move the value; no step runs here.
    EXPECT_NEAR(swimmer.Float("XDIR"), -0.5f + 0.632f, 0.01f);
}

TEST_F(Animating, ACrossFadeBlendsFromTheLastPose) {
    SceneObject& buoy = SceneObject::Create("buoy");
    auto& bobber = buoy.Add<Animator>(
        AnimatorGraph()
            .State("High", AnimationClip().Move("", {{0, {0, 2, 0}}}))
            .State("Low", AnimationClip().Move("", {{0, {0, -2, 0}}}), {.trigger = "Sink", .blend = 0.5f})
            .Share());
    Step();
    EXPECT_EQ(buoy.Position().y, 2);
    bobber.SetTrigger("Sink");
    Step(15);
    // The state changes as soon as the fade begins, while the pose still lags behind.
    EXPECT_EQ(bobber.StateName(), "Low");
    EXPECT_NEAR(buoy.Position().y, 0, 1e-4) << "half way through the fade";
    // With 45 steps the 30 of the fade are over, so the pose can be compared exactly.
    Step(30);
    EXPECT_EQ(buoy.Position().y, -2);
}

TEST_F(Animating, EasesRunFromStartToEnd) {
    // The list is written by hand, so a new ease has to be added here to be covered.
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::WindUp, Ease::Overshoot,
                            Ease::Elastic, Ease::Bounce, Ease::Jump}) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-5) << static_cast<int>(ease);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-5) << static_cast<int>(ease);
        EXPECT_NEAR(Eased(ease, 2), 1, 1e-5) << "clamped";
    }
    // These eases leave the range from 0 to 1 on the way, so code that uses one can rely only on
    // its ends. Jump stays at 0 until the very end.
    EXPECT_LT(Eased(Ease::WindUp, 0.2f), 0);
    EXPECT_GT(Eased(Ease::Overshoot, 0.8f), 1);
    EXPECT_EQ(Eased(Ease::Jump, 0.99f), 0);
}

TEST_F(Animating, ADetachedTagFollowsItsOwnerLateInTheStep) {
    SceneObject& boat = SceneObject::Create("boat");
    SceneObject& tag = SceneObject::Create("tag");
    tag.Add<PositionConstraint>(boat, Vec3{0, 5, 0});
    struct Sail final : Component {
        void OnFrame() override { Object().SetPosition(Object().Position() + Vec3::forward); }
    };
    boat.Add<Sail>();
    Step(3);
    // The boat moves 1 along z in each step. A constraint that ran before Sail would leave the tag
    // a step behind, at 2.
    EXPECT_EQ(tag.Position(), (Vec3{0, 5, 3})) << "it is where the boat is after this step's moves";

    Destroy(boat); // It still sails this step, and then the tag stays where it was left.
    Step(2);
    // Only the first of these two steps moves the boat, from 3 to 4. In the second the constraint
    // has lost its target and must leave the position alone.
    EXPECT_EQ(tag.Position(), (Vec3{0, 5, 4}));
}

} // namespace
