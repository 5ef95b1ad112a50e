/*
 * Checks the burst with which a swimmer flees when the shark enters the zone around it. The
 * component sits on a child zone but moves and turns the swimmer's root, so positions are read
 * from the root. Tests place the shark so that it enters from a known side, run past the burst's
 * length and compare the end point, the fleeing flag and the animator's state.
 */
#include "mordaxmode/actors/SwimmerFlee.h"
#include "mordaxmode/RunTest.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/Navigation.h"

namespace {

// The tests put the shark 4 or 5 units away, which is inside this radius.
constexpr float zoneRadius = 6;

class SwimmerFleeTest : public RunTest {
protected:
    // Faces +z at `at`, with a zone about it.
    SwimmerFlee& SwimmerAt(Vec3 at) {
        static const SharedAnimatorGraph moves =
            AnimatorGraph().State("Idle", {}, {.trigger = "Idle"}).State("Swim", {}, {.trigger = "Swim"}).Share();
        SceneObject& swimmer = Template("Swimmer", [](SceneObject& root) {
                                   Animator& animator = root.Add<Animator>(moves);
                                   SceneObject& zone = root.AddChild("zone");
                                   AddTrigger<SphereCollider>(zone, RunLayers::radar, zoneRadius);
                                   zone.AddWith<SwimmerFlee>([&](SwimmerFlee& flee) {
                                       // These numbers give the distance the tests expect: ramps
                                       // of 0.5 s at half speed on average cover 1 unit each, the
                                       // 1 s hold at speed 4 covers 4, so a burst is 6 units in 2
                                       // s.
                                       flee.fleeEaseInDuration = 0.5f;
                                       flee.fleeHoldDuration = 1;
                                       flee.fleeEaseOutDuration = 0.5f;
                                       flee.speed = 4;
                                       flee.animator = animator;
                                   });
                               }).Instantiate(at);
        return swimmer.FindChild("zone")->Get<SwimmerFlee>();
    }

    // The shark comes in from afar to `at`.
    void SharkEntersAt(Vec3 at) {
        shark.Object().SetPosition({1000, 0, 1000});
        // The step far away lets the zone register an exit, so the move that follows counts as an
        // entry even if the shark was inside before.
        Step();
        shark.Object().SetPosition(at);
        Step();
    }

    static SceneObject& Root(SwimmerFlee& flee) { return flee.Object().Root(); }

    Player& shark = MakeShark({1000, 0, 1000});
};

TEST_F(SwimmerFleeTest, SwimsAboutSixUnitsStraightAwayFromTheSharkThenIdles) {
    SwimmerFlee& flee = SwimmerAt({0, 0, 0});
    SharkEntersAt({5, 0, 0});
    EXPECT_TRUE(flee.isFleeing);
    EXPECT_EQ(flee.animator->StateName(), "Swim");
    // Slightly longer than the 2 s burst, so it must have ended by then.
    RunFor(2.2);
    EXPECT_FALSE(flee.isFleeing);
    EXPECT_EQ(flee.animator->StateName(), "Idle");
    const Vec3 at = Root(flee).Position();
    EXPECT_NEAR(at.x, -6, 0.2f) << "away from the shark, to the west";
    EXPECT_NEAR(at.z, 0, 1e-3f);
}

TEST_F(SwimmerFleeTest, ANewEntryDuringABurstChangesNothingButOneAfterItStartsAnother) {
    SwimmerFlee& flee = SwimmerAt({0, 0, 0});
    SharkEntersAt({5, 0, 0});
    RunFor(0.5);
    const Quat fleeing = Root(flee).Rotation();
    // Half a second into the burst. Had this entry been obeyed, the swimmer would have turned
    // north.
    SharkEntersAt(Root(flee).Position() + Vec3{0, 0, -4}); // from the south now
    EXPECT_EQ(Root(flee).Rotation(), fleeing);
    // About 2.2 s after the first entry one burst is over, but one restarted at 0.5 s would still
    // be running.
    RunFor(1.7);
    EXPECT_NEAR(Root(flee).Position().x, -6, 0.2f) << "the burst was not restarted";
    EXPECT_FALSE(flee.isFleeing);

    // Placed relative to where the first burst ended; z was still 0 there, so 6 units north end at
    // z = 6.
    SharkEntersAt(Root(flee).Position() + Vec3{0, 0, -4});
    RunFor(2.2);
    EXPECT_NEAR(Root(flee).Position().z, 6, 0.2f) << "north, away from the shark";
}

TEST_F(SwimmerFleeTest, StopsAtTheEdgeOfTheWater) {
    // Open water 200 across; with its clearance the mesh ends at x = -96.
    SceneObject::Create("stage").Add<NavigationMesh>().areas.push_back({Triangles().AddFloor({}, {200, 0, 200})});
    // A full burst would go from -93 to -99, past the mesh's end at -96, so the edge has to cut it
    // short after about 3 units.
    SwimmerFlee& flee = SwimmerAt({-93, 0, 0});
    SharkEntersAt({-88, 0, 0});
    RunFor(2.2);
    EXPECT_NEAR(Root(flee).Position().x, -96, 0.6f);
    EXPECT_FALSE(flee.isFleeing);
    EXPECT_EQ(flee.animator->StateName(), "Idle");
    EXPECT_TRUE(Navigation::NearestPoint(Root(flee).Position(), 1)) << "still on the water";
}

TEST_F(SwimmerFleeTest, ASwimmerEatenMidBurstFleesAgainWhenItComesBackFromThePool) {
    SwimmerFlee& flee = SwimmerAt({0, 0, 0});
    SharkEntersAt({5, 0, 0});
    RunFor(0.5);
    // Deactivation interrupts the burst. If its fleeing state survived, the next entry would be
    // ignored like one made during a burst.
    Root(flee).SetActive(false);
    shark.Object().SetPosition({1000, 0, 1000});
    Step();
    Root(flee).SetPosition({50, 0, 50});
    Root(flee).SetActive(true);
    SharkEntersAt({55, 0, 50});
    EXPECT_TRUE(flee.isFleeing);
    RunFor(2.2);
    // Six units west of 50, away from the shark at 55.
    EXPECT_NEAR(Root(flee).Position().x, 44, 0.3f);
}

} // namespace
