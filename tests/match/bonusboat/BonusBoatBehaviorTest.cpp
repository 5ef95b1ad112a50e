/*
 * Checks a bonus boat on a host without guests: it shows one of its characters, follows waypoints,
 * flees from avatars and pays once. MakeBoat spawns it from the template that the fixture
 * registers, and Loop builds the ring of nodes that it follows. A node hands the boat its next
 * goal when the hull touches it, while the enter and exit events of the avoidance sphere decide
 * which avatars it flees. The tests raise these contacts by hand, so they do not depend on bodies
 * actually meeting.
 */
#include "match/bonusboat/BonusBoatBehavior.h"
#include "core/events/ObservableCollider.h"
#include "match/AvatarRoom.h"
#include "platform/physics/Collider.h"

namespace {

class BonusBoat : public AvatarRoom {
protected:
    BonusBoat() {
        NetTemplates::Add(NetTemplateIds::BonusBoat, Template("BonusBoat", [](SceneObject& object) {
                              object.Add<NetEntity>().stateType = &TypeFactory<BonusBoatState>::Instance();
                              auto& boat = object.Add<BonusBoatBehavior>();
                              SceneObject& avoid = object.AddChild("avoid");
                              boat.avoidanceSphere = avoid.Add<SphereCollider>();
                              boat.avoidanceSphere->isTrigger = true;
                              boat.infoDisplay = object.AddChild("infoDisplay");
                              boat.boats.vantryBoat = object.AddChild("vantry");
                              boat.boats.pellamBoat = object.AddChild("pellam");
                              boat.boats.dastryBoat = object.AddChild("dastry");
                          }));
    }

    BonusBoatBehavior& MakeBoat() {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::BonusBoat);
        // Lets the boat start, since the tests look at its models, tag and steering straight
        // afterwards.
        Step(1);
        return entity.Object().Get<BonusBoatBehavior>();
    }

    // A loop of nodes at the given points, in that order.
    std::vector<Handle<SceneObject>> Loop(std::vector<Vec3> points) {
        std::vector<Handle<SceneObject>> nodes;
        for (Vec3 point : points) {
            SceneObject& node = SceneObject::Create("node");
            node.SetPosition(point);
            node.Add<WaypointsNode>().col = node.Add<SphereCollider>();
            nodes.push_back(node);
        }
        // Linked in a second pass, once every node exists. The remainder closes the ring: of three
        // nodes, index 2 leads to (2 + 1) % 3 = 0. A single node leads to itself, and an empty
        // list skips the loop.
        for (size_t index = 0; index < nodes.size(); ++index)
            nodes[index]->Get<WaypointsNode>().nextNode = nodes[(index + 1) % nodes.size()]->Get<WaypointsNode>();
        return nodes;
    }

    PlayerBehavior& RegisteredAvatar(Vec3 at) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
        Step(1);
        entity.Object().SetPosition(at);
        // The key is the avatar's scene object, the same object that later carries the body handed
        // to the avoidance sphere.
        GameLogic::currentPlayers->emplace(Handle<SceneObject>(&entity.Object()),
                                           Handle<PlayerBehavior>(&Avatar(entity)));
        return Avatar(entity);
    }
};

} // namespace

TEST_F(BonusBoat, ShowsOneCharacterAndSendsItsTagToTheRoot) {
    StartAlone();
    BonusBoatBehavior& boat = MakeBoat();
    // Only the number of visible models is checked, so the test holds whichever character is
    // chosen.
    int shown = 0;
    for (SceneObject* model : {boat.boats.VantryBoat(), boat.boats.PellamBoat(), boat.boats.DastryBoat()})
        shown += model->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(boat.InfoDisplay()->Parent(), nullptr);

    // Taken while the boat can still be asked. The tag hangs at the scene root, so it does not go
    // as a child of the boat; the handle turns false once the tag is gone.
    Handle<SceneObject> tag = boat.InfoDisplay();
    Destroy(&boat.Object());
    Step(1);
    EXPECT_FALSE(tag);
}

TEST_F(BonusBoat, HeadsForTheNearestWaypointTheEarlierOnATie) {
    StartAlone();
    BonusBoatBehavior& boat = MakeBoat();
    // The nodes are 50, 30 and 30 units away, so the last two tie and index 1 must win.
    const auto nodes = Loop({{0, 0, 50}, {30, 0, 0}, {-30, 0, 0}});
    boat.GetClosestWaypoint(nodes);
    EXPECT_EQ(boat.CurrentNode.Get(), &nodes[1]->Get<WaypointsNode>());

    BonusBoatBehavior& lost = MakeBoat();
    lost.GetClosestWaypoint({});
    EXPECT_FALSE(lost.CurrentNode);
    Step(5); // With nothing to head for it keeps the frames going.
}

TEST_F(BonusBoat, PassingANodeHandsOverTheNextOnly) {
    StartAlone();
    BonusBoatBehavior& boat = MakeBoat();
    const auto nodes = Loop({{0, 0, 50}, {0, 0, 100}});
    boat.CurrentNode = nodes[0]->Get<WaypointsNode>();
    Collider& hull = boat.Object().Add<SphereCollider>();
    // Its object has no bonus boat, so touching the node with it must not move the route on.
    Collider& stranger = SceneObject::Create("Rock").Add<SphereCollider>();

    nodes[0]->Get<WaypointsNode>().OnTriggerBegin(stranger);
    EXPECT_EQ(boat.CurrentNode.Get(), &nodes[0]->Get<WaypointsNode>());
    nodes[0]->Get<WaypointsNode>().OnTriggerBegin(hull);
    EXPECT_EQ(boat.CurrentNode.Get(), &nodes[1]->Get<WaypointsNode>());
}

TEST_F(BonusBoat, TurnsOnlyWhenMoreThanTenDegreesOff) {
    StartAlone();
    for (float offset : {10.0f, 11.0f}) {
        BonusBoatBehavior& boat = MakeBoat();
        const Vec3 toNode = Quat::Euler(0, offset, 0) * Vec3::forward * 100;
        boat.GetClosestWaypoint(Loop({toNode})); // The first turn comes at once.
        // The boat faces +z, so offset is the angle it starts with. At 10 degrees it stays as it
        // is; at 11 and 60 frames a second it turns by 4/60 of the angle, leaving 11 * (1 - 0.067)
        // = 10.27.
        const float left = Angle(boat.Object().Forward(), toNode);
        if (offset <= BonusBoatBehavior::settledAngle)
            EXPECT_NEAR(left, offset, 0.01f);
        else // A share of the remaining angle.
            EXPECT_NEAR(left, offset * (1 - 4 * Time::Delta()), 0.05f);
    }
}

TEST_F(BonusBoat, FleesTheNearestAvatarUntilTheLastLeaves) {
    StartAlone();
    BonusBoatBehavior& boat = MakeBoat();
    const Vec3 node{0, 0, 200};
    boat.GetClosestWaypoint(Loop({node}));
    PlayerBehavior& near = RegisteredAvatar({0, 0, 20});
    PlayerBehavior& far = RegisteredAvatar({0, 0, 60});
    auto& sphere = boat.avoidanceSphere->Object().Get<ObservableCollider>();
    Collider& nearBody = near.Object().Add<SphereCollider>();
    Collider& farBody = far.Object().Add<SphereCollider>();

    // The far avatar enters first, so the boat cannot pass by simply keeping the first one. The
    // near one enters twice and a buoy once, yet the list must hold two entries.
    sphere.OnTrigEnter.Invoke(farBody);
    sphere.OnTrigEnter.Invoke(nearBody);
    sphere.OnTrigEnter.Invoke(nearBody);
    sphere.OnTrigEnter.Invoke(SceneObject::Create("Buoy").Add<SphereCollider>());
    EXPECT_EQ(boat.playersToAvoid.size(), 2u);
    // Both the avatars and the node lie towards +z, so a turn to -z can only come from fleeing.
    ASSERT_TRUE(RunUntil([&] { return Angle(boat.Object().Forward(), Vec3{0, 0, -1}) <= 10; }));
    EXPECT_EQ(boat.playerToAvoid, &near.Object());

    sphere.OnTrigExit.Invoke(nearBody);
    sphere.OnTrigExit.Invoke(farBody);
    EXPECT_FALSE(boat.playerToAvoid);
    // With nobody left to flee it turns back to its node. The direction is worked out anew each
    // time because the boat moves, and height is left out because only the heading matters.
    ASSERT_TRUE(RunUntil([&] {
        const Vec3 ahead = node - boat.Object().Position();
        return Angle(boat.Object().Forward(), {ahead.x, 0, ahead.z}) <= 10;
    }));
}

TEST_F(BonusBoat, PaysOnce) {
    StartAlone();
    BonusBoatBehavior& boat = MakeBoat();
    // The call both asks and takes: the first true uses the payment up.
    EXPECT_TRUE(boat.TakePayment());
    EXPECT_FALSE(boat.TakePayment());
}
