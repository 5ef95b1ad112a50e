/*
 * Checks which objects hear that colliders begin or end touching, in what order, and how often.
 * Ball makes an object with a sphere and an Ear; each Ear writes what it hears into one shared
 * list, and tests compare that list after physics steps. Moving, deactivating or destroying an
 * object has no effect on the list until the next step works out the contacts. Later tests cover
 * objects that change inside a handler, the layer table, the work done per step, and moving
 * bodies.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all ears, so its order is the order of the calls across objects. It outlives a test,
// hence the clearing in the fixture's constructor.
std::vector<std::string> heard;

// Writes down every contact that its object hears of, as "listener: begin other".
struct Ear final : Component {
    void OnTriggerBegin(Collider& other) override { Note("begin", other); }
    void OnTriggerEnd(Collider& other) override { Note("end", other); }
    void OnCollisionBegin(const Collision& collision) override { Note("hit", collision.other); }
    void OnCollisionEnd(const Collision& collision) override { Note("part", collision.other); }

    void Note(std::string_view what, const Collider& other) {
        // Written before onBegin runs, since that handler may destroy the other object and its
        // name with it.
        heard.push_back(fmt::format("{}: {} {}", Object().name, what, other.Object().name));
        // Solid hits are noted too, but only a trigger's begin sets this off.
        if (what == "begin" && onBegin)
            onBegin(other);
    }

    std::function<void(const Collider&)> onBegin;
};

class Contacts : public EngineTest {
protected:
    Contacts() { heard.clear(); }

    static SceneObject& Ball(std::string name, Vec3 position, bool isTrigger = true, float radius = 1) {
        SceneObject& ball = SceneObject::Create(std::move(name));
        ball.SetPosition(position);
        // Without isTrigger the ball is solid, and its ear then notes "hit" and "part" in place of
        // "begin" and "end".
        ball.Add<SphereCollider>(radius).isTrigger = isTrigger;
        ball.Add<Ear>();
        return ball;
    }
};

TEST_F(Contacts, OneTouchGivesOneBeginAndOneEnd) {
    SceneObject& buoy = Ball("buoy", {0, 0.5f, 0});
    // A box on a mesh floor touches it at many points, along several triangles.
    SceneObject& ground = SceneObject::Create("ground");
    // The crate reaches from -1.5 to 0.5 in height and so cuts through this floor at -1. The
    // buoy's lowest point is -0.5, so it does not meet the ground.
    ground.Add<MeshCollider>(Triangles().AddFloor({0, -1, 0}, {40, 0, 40}));
    ground.Add<Ear>();
    SceneObject& crate = SceneObject::Create("crate");
    crate.Add<BoxCollider>(Vec3{2, 2, 2}).isTrigger = true;
    crate.SetPosition({0.5f, -0.5f, 0});

    Step(5);
    // The crate has no ear, so each pair leaves one line and not two.
    EXPECT_THAT(heard, ElementsAre("buoy: begin crate", "ground: begin crate"));

    // Both sides moving, and still touching, is still the same touch.
    buoy.SetPosition({0.2f, 0.5f, 0});
    crate.SetPosition({0.6f, -0.5f, 0});
    Step();
    EXPECT_EQ(heard.size(), 2u);

    heard.clear();
    crate.SetPosition({10, 10, 0});
    Step(3);
    EXPECT_THAT(heard, ElementsAre("buoy: end crate", "ground: end crate"));
}

TEST_F(Contacts, SolidsCollideWithANormalAwayFromTheOther) {
    // The centres are 1.5 apart and the radii add up to 2, so the balls overlap by 0.5.
    SceneObject& left = Ball("left", {}, false);
    Ball("right", {1.5f, 0, 0}, false);
    std::optional<Vec3> normal;
    struct Probe final : Component {
        std::optional<Vec3>* normal = nullptr;
        void OnCollisionBegin(const Collision& collision) override { *normal = collision.normal; }
    };
    left.Add<Probe>().normal = &normal;
    Step();
    EXPECT_THAT(heard, ElementsAre("left: hit right", "right: hit left"));
    ASSERT_TRUE(normal);
    // The left ball is told the direction from the right one towards itself, which is -x.
    EXPECT_NEAR(normal->x, -1, 1e-3);
}

TEST_F(Contacts, TwoBallsTouchMidwayThroughTheirOverlap) {
    struct Case {
        Vec3 first;
        float firstRadius;
        Vec3 second;
        float secondRadius;
        bool touches;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, {3, 0, 0}, 1, false},
        {{0, 0, 0}, 1, {2, 0, 0}, 1, true}, // Just touching.
        {{0.1f, 0.2f, 0.3f}, 0.5f, {0.7f, -0.1f, 0.2f}, 0.8f, true},
        {{-3.3f, 1.7f, 2.9f}, 0.75f, {-3.0f, 1.2f, 2.5f}, 0.4f, true},
        {{5, 0, 5}, 1, {5, 0, 5}, 2, true}, // One centre: the normal is any, and the library takes x.
    };
    for (const Case& given : cases) {
        struct Probe final : Component {
            std::optional<std::pair<Vec3, Vec3>> heard; // The point and the normal.
            void OnCollisionBegin(const Collision& collision) override { heard = {collision.point, collision.normal}; }
        };
        SceneObject& first = Ball("first", given.first, false, given.firstRadius);
        SceneObject& second = Ball("second", given.second, false, given.secondRadius);
        const Probe& probe = first.Add<Probe>();
        Step();
        const std::string where = fmt::format("{} and {}", given.first, given.second);
        ASSERT_EQ(probe.heard.has_value(), given.touches) << where;
        if (given.touches) {
            const Vec3 apart = given.first - given.second;
            const Vec3 normal = apart == Vec3::zero ? Vec3::right : apart.Normalized();
            // For the second case the balls at 0 and 2 have an overlap of 0 and the normal is -x,
            // so the middle is 2 - (1 - 0) = 1, where they touch.
            const float overlap = given.firstRadius + given.secondRadius - apart.Length();
            const Vec3 middle = given.second + normal * (given.secondRadius - overlap / 2);
            EXPECT_NEAR(Distance(probe.heard->first, middle), 0, 1e-5f) << where;
            EXPECT_NEAR(Distance(probe.heard->second, normal), 0, 1e-5f) << where;
        }
        // Both go, with a step to settle it, so the next case meets no leftover contact.
        DestroyNow(first);
        DestroyNow(second);
        Step();
    }
}

TEST_F(Contacts, ExitsComeBeforeEntries) {
    Ball("west", {-5, 0, 0});
    Ball("east", {5, 0, 0});
    SceneObject& boat = Ball("boat", {5, 0, 0});
    Step();
    heard.clear();

    // One jump leaves the east ball and reaches the west one in the same step, so both kinds of
    // message fall together.
    boat.SetPosition({-5, 0, 0});
    Step();
    EXPECT_THAT(heard, ElementsAre("east: end boat", "boat: end east", "west: begin boat", "boat: begin west"));
}

TEST_F(Contacts, ReachEveryComponentOfBothObjectsAndTheCollidersOwnEvent) {
    SceneObject& buoy = Ball("buoy", {});
    // A disabled ear is still told, which is why the buoy has two lines below.
    buoy.Get<Ear>().SetEnabled(false);
    buoy.Add<Ear>();
    int ownEvent = 0;
    buoy.Get<SphereCollider>().triggerBegan.Add([&](Collider& other) {
        EXPECT_EQ(other.Object().name, "boat");
        // Both of the buoy's ears have written by now, and the boat's has not: one side is
        // finished before the other begins.
        EXPECT_EQ(heard.size(), 2u) << "the object's components come first";
        ++ownEvent;
    });
    Ball("boat", {1, 0, 0});
    Step();
    EXPECT_THAT(heard, ElementsAre("buoy: begin boat", "buoy: begin boat", "boat: begin buoy"));
    EXPECT_EQ(ownEvent, 1);
}

TEST_F(Contacts, CollidersUnderOneRootNeverMeet) {
    SceneObject& boat = Ball("boat", {});
    SceneObject& hull = boat.AddChild("hull");
    // Each of these shapes overlaps the boat's ball; the shared root alone keeps them quiet.
    hull.Add<SphereCollider>(2.0f).isTrigger = true;
    hull.Add<Ear>();
    SceneObject& mast = hull.AddChild("mast");
    mast.Add<BoxCollider>();
    Step(2);
    EXPECT_THAT(heard, IsEmpty());

    // Once apart, they do.
    mast.SetParent({});
    Step();
    EXPECT_THAT(heard, ElementsAre("boat: begin mast", "hull: begin mast"));
}

TEST_F(Contacts, FollowTheLayerTableAndEachCollidersOwnLayer) {
    constexpr int water = 4, boats = 8, pickups = 9;
    // Water is not named here, so the sea ball meets nobody although it overlaps the others.
    Physics::SetLayerTable(LayerTable().Meet(boats, {pickups, boats}));

    SceneObject& hull = Ball("hull", {});
    hull.SetLayer(boats);
    Ball("coin", {0.5f, 0, 0}).SetLayer(pickups);
    Ball("sea", {-0.5f, 0, 0}).SetLayer(water);
    SceneObject& wreck = Ball("wreck", {0, 0.5f, 0});
    wreck.SetLayer(water);
    // The collider's layer wins over its object's, so the wreck meets hull and coin as a boat
    // would.
    wreck.Get<SphereCollider>().layer = boats; // In place of its object's.
    Step();

    EXPECT_THAT(heard, ElementsAre("hull: begin coin", "coin: begin hull", "hull: begin wreck", "wreck: begin hull",
                                   "coin: begin wreck", "wreck: begin coin"));
}

TEST_F(Contacts, ADeactivatedColliderLeavesAndOnlyTheOtherSideHearsTheEnd) {
    SceneObject& buoy = Ball("buoy", {});
    SceneObject& boat = Ball("boat", {1, 0, 0});
    Step();
    heard.clear();

    boat.SetActive(false);
    EXPECT_THAT(heard, IsEmpty()) << "ends wait for the physics step";
    Step();
    // The boat is inactive when the end is told, so only the buoy hears it.
    EXPECT_THAT(heard, ElementsAre("buoy: end boat"));

    heard.clear();
    Step(3);
    boat.SetActive(true);
    Step();
    // Coming back counts as a new touch, told to both sides though neither has moved.
    EXPECT_THAT(heard, ElementsAre("buoy: begin boat", "boat: begin buoy"));
    (void)buoy;
}

TEST_F(Contacts, AnEntryIsDroppedWhenAnEarlierHandlerDeactivatesEitherSide) {
    Ball("mouth", {});
    // Fish and seal are each 1.2 from the mouth and overlap it, but at 2.4 from each other they do
    // not touch.
    SceneObject& fish = Ball("fish", {1.2f, 0, 0});
    SceneObject& seal = Ball("seal", {-1.2f, 0, 0});
    // The fish, being eaten, scares off the seal, whose entry comes later in the same step.
    fish.Get<Ear>().onBegin = [&](const Collider&) { seal.SetActive(false); };
    Step();
    EXPECT_THAT(heard, ElementsAre("mouth: begin fish", "fish: begin mouth"));

    heard.clear();
    Step(2);
    EXPECT_THAT(heard, IsEmpty()) << "nobody had a begin with the seal, so nobody has an end";
}

TEST_F(Contacts, ADestroyedColliderIsStillReadableWhenTheOtherSideHearsTheEnd) {
    SceneObject& buoy = Ball("buoy", {});
    SceneObject& boat = Ball("boat", {1, 0, 0});
    Step();
    heard.clear();

    std::optional<Bounds> seen;
    // Reads the boat's collider after Destroy was called on it; its bounds must still be those of
    // its last place.
    buoy.Get<SphereCollider>().triggerEnded.Add([&](Collider& other) { seen = other.WorldBounds(); });
    Destroy(boat);
    Step();
    EXPECT_THAT(heard, ElementsAre("buoy: end boat"));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->center, (Vec3{1, 0, 0}));
}

TEST_F(Contacts, AHandlerMayEndTheOtherSideAtOnce) {
    SceneObject& mouth = Ball("mouth", {});
    Ball("fish", {1, 0, 0});
    // The fish is gone before its own turn, so it hears no begin. The mouth did hear one and is
    // therefore owed an end.
    mouth.Get<Ear>().onBegin = [](const Collider& other) { DestroyNow(other.Object()); };
    Step(2);
    EXPECT_THAT(heard, ElementsAre("mouth: begin fish", "mouth: end fish"));
}

TEST_F(Contacts, ObjectsThatEndTogetherHearNothingOfEachOther) {
    SceneObject& buoy = Ball("buoy", {});
    SceneObject& boat = Ball("boat", {1, 0, 0});
    Step();
    heard.clear();
    // Both are marked before the step, so when the contact ends no side is left to hear it.
    Destroy(buoy);
    Destroy(boat);
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Contacts, AShapeScaledToNothingTakesNoPartUntilItGrows) {
    Ball("buoy", {});
    SceneObject& bubble = Ball("bubble", {0.5f, 0, 0});
    Step();
    heard.clear();

    bubble.SetLocalScale(0);
    Step();
    // The bubble is still active, unlike a deactivated object, so both sides hear the end.
    EXPECT_THAT(heard, ElementsAre("buoy: end bubble", "bubble: end buoy"));
    // A scale of zero could bring a division by zero into the bounds; the centre must stay a real
    // number.
    EXPECT_TRUE(bubble.Get<SphereCollider>().WorldBounds().center.IsFinite());
    // The ray goes straight down through the bubble's centre, yet must pass it by and find the
    // buoy, which also lies under that point.
    EXPECT_EQ(Physics::CastRay({0.5f, 5, 0}, -Vec3::up)->collider->Object().name, "buoy");

    heard.clear();
    bubble.SetLocalScale(1);
    Step();
    EXPECT_THAT(heard, ElementsAre("buoy: begin bubble", "bubble: begin buoy"));
}

TEST_F(Contacts, TriggersAtRestCostNothing) {
    for (int i = 0; i < 1060; ++i) {
        SceneObject& coin = SceneObject::Create("coin");
        // Forty to a row and 3 apart with a radius of 1, so neighbours have a gap of 1 and no coin
        // touches another.
        const int row = i / 40, column = i % 40;
        coin.SetPosition({static_cast<float>(column * 3), 0, static_cast<float>(row * 3)});
        coin.Add<SphereCollider>(1.0f).isTrigger = true;
    }
    Step();
    EXPECT_EQ(Physics::LastStepWork().updates, 1060);
    Step();
    // Nothing has moved since the first step, so no collider is updated and no pair tested.
    EXPECT_EQ(Physics::LastStepWork().updates, 0);
    EXPECT_EQ(Physics::LastStepWork().pairTests, 0);

    // One boat among them is tested against its neighbours only.
    SceneObject& boat = Ball("boat", {30, 0, 30});
    Step();
    // Halfway between the coins at 30 and 33, so 1.5 from each and within the reach of 2 of both.
    boat.SetPosition({31.5f, 0, 30});
    Step();
    EXPECT_EQ(Physics::LastStepWork().updates, 1);
    // A handful out of 1060 shows that the search goes by place and not through the whole list.
    EXPECT_LE(Physics::LastStepWork().pairTests, 4);
    EXPECT_THAT(heard, testing::Contains("boat: begin coin"));
}

TEST_F(Contacts, BodiesMoveInThePhysicsStepAndMeetInTheSameStep) {
    Ball("buoy", {});
    SceneObject& stone = SceneObject::Create("stone");
    stone.SetPosition({0, 3, 0});
    stone.Add<SphereCollider>(0.5f);
    stone.Add<RigidBody>().velocity = {0, -60, 0}; // One unit a step.
    // The stone's lowest point is now 1.5, still half a unit above the buoy.
    Step();
    EXPECT_NEAR(stone.Position().y, 2, 1e-4);
    EXPECT_THAT(heard, IsEmpty());
    // This step brings the stone to a height of 1, less than the 1.5 of both radii. The begin must
    // come now and not a step later.
    Step();
    EXPECT_THAT(heard, ElementsAre("buoy: begin stone"));
}

} // namespace
