/*
 * Checks what a radar zone lists as pickups and the shark enter, leave, die or are there when it
 * comes back from the pool. Physics steps drive entries and exits, while deaths reach the radar
 * through the run's event bus without a step. The fixture counts the radar's notifications, so a
 * test can compare them with the list itself. The shark is kept apart from the other targets and
 * has its own enter and exit signals.
 */
#include "SharkFixture.h"

#include "mordaxmode/actors/RadarDetector.h"

namespace {

// A hunter's radar of radius 20 at the origin, listing swimmers and the shark.
class RadarDetectorTest : public SharkFixture {
protected:
    RadarDetector& MakeRadar() {
        SceneObject& hunter = SceneObject::Create("hunter");
        SceneObject& zone = hunter.AddChild("radar");
        Collider& trigger = AddTrigger<SphereCollider>(zone, RunLayers::radar, 20.0f);
        RadarDetector& radar = zone.AddWith<RadarDetector>([&](RadarDetector& made) {
            made.triggerCol = trigger;
            // Boats are left out on purpose: MakePickUp makes boats by default, which gives the
            // first test something to ignore.
            made.allowedTargets = {PickupType::Human, PickupType::Shark};
        });
        radar.TargetAdded.Add([this] { ++added; });
        radar.TargetRemoved.Add([this] { ++removed; });
        radar.playerEnter.Add([this](Handle<SceneObject> shark) { entered = shark; });
        radar.playerExit.Add([this] { ++exits; });
        return radar;
    }

    PickUp& Swimmer(Vec3 at) {
        PickUp& swimmer = MakePickUp(at, 10);
        swimmer.pickupType = PickupType::Human;
        return swimmer;
    }

    int added = 0, removed = 0, exits = 0;
    Handle<SceneObject> entered;
};

TEST_F(RadarDetectorTest, ItListsAllowedPickupsThatComeInAndDropsThoseThatLeaveOrDie) {
    RadarDetector& radar = MakeRadar();
    PickUp& near = Swimmer({5, 0, 0});
    PickUp& nearer = Swimmer({0, 0, 3});
    PickUp& boat = MakePickUp({4, 0, 4}, 10); // A boat, which this radar does not list.
    Step(2);
    EXPECT_EQ(radar.entitiesInsideBounds.size(), 2u);
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(radar.HasAnyTarget());
    EXPECT_FALSE(radar.HasPlayerTarget());
    // Both swimmers are listed, at distances 5 and 3 from the centre, so the one at 3 wins
    // although it was made second.
    EXPECT_EQ(radar.GetClosestTarget(), &nearer.Object());

    // The zone reaches 20 and the hurt box 2, so at 60 they are well apart.
    near.Object().SetPosition({60, 0, 0});
    Step(2);
    EXPECT_EQ(radar.entitiesInsideBounds.size(), 1u);
    EXPECT_EQ(removed, 1);

    // No step follows before the checks, so the list has to change within the ApplyDamage call.
    nearer.ApplyDamage(10); // Eaten inside the zone: its death record takes it off.
    EXPECT_TRUE(radar.entitiesInsideBounds.empty());
    // One removal came from the swimmer that left and at least one from this death; the exact
    // number is left open.
    EXPECT_GE(removed, 2);
    EXPECT_FALSE(radar.HasAnyTarget());
    EXPECT_EQ(radar.GetClosestTarget(), nullptr);
    EXPECT_TRUE(boat.Object().IsActiveSelf());
}

TEST_F(RadarDetectorTest, TheSharkIsListedApartAndReportedByItsRoot) {
    RadarDetector& radar = MakeRadar();
    Player& shark = MakeShark();
    Swimmer({3, 0, 0});
    Step(2);
    EXPECT_EQ(radar.GetPlayerTarget(), &shark.Object());
    EXPECT_EQ(entered.Get(), &shark.Object());
    // The shark sits at the origin, closer than the swimmer at 3, yet the swimmer is the closest
    // target: the shark does not compete in that ranking.
    EXPECT_EQ(radar.GetClosestTarget()->name, "pickup");

    shark.Object().SetPosition({0, 0, 80});
    Step(2);
    EXPECT_FALSE(radar.HasPlayerTarget());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(radar.HasAnyTarget());
}

TEST_F(RadarDetectorTest, ADeadSharkIsDroppedByItsDeathRecord) {
    RadarDetector& radar = MakeRadar();
    Player& shark = MakeShark();
    Step(2);
    ASSERT_TRUE(radar.HasPlayerTarget());
    // Far above the 100 health of the first growth row, so a single hit kills.
    shark.ApplyDamage(1000);
    EXPECT_FALSE(radar.HasPlayerTarget());
}

TEST_F(RadarDetectorTest, ARadarBackFromThePoolStartsAfreshAndSeesWhatIsThere) {
    RadarDetector& radar = MakeRadar();
    Swimmer({5, 0, 0});
    Step(2);
    SceneObject& hunter = *radar.Object().Parent();
    hunter.SetActive(false);
    Step();
    EXPECT_TRUE(radar.entitiesInsideBounds.empty());

    // Moved while inactive, the radar wakes 195 units from the first swimmer and 3 from the new
    // one. A list kept from before would show up as a wrong count or position.
    hunter.SetPosition({200, 0, 0});
    Swimmer({203, 0, 0});
    hunter.SetActive(true);
    Step(2);
    ASSERT_EQ(radar.entitiesInsideBounds.size(), 1u);
    EXPECT_EQ(radar.entitiesInsideBounds[0]->Position().x, 203);
}

TEST_F(RadarDetectorTest, ARadarThatAllowsNothingListsNothing) {
    RadarDetector& radar = MakeRadar();
    // Replaces the list from MakeRadar before the first step. The shark too must be allowed, or
    // `entered` stays empty.
    radar.SetAllowedTargets({});
    Swimmer({5, 0, 0});
    MakeShark();
    Step(2);
    EXPECT_TRUE(radar.entitiesInsideBounds.empty());
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(entered);
}

} // namespace
