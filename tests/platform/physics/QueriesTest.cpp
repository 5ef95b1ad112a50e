/*
 * Puts shapes into a scene, asks the physics queries and the character controller about them, and
 * compares the answers with distances worked out by hand. Put builds an object with one shape and
 * returns that shape, through which a test reaches the object again. Names keeps the order of what
 * was found, so that order is checked too.
 */
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

constexpr int water = 13, coins = 14;

class Queries : public EngineTest {
protected:
    // Colliders take full sizes, while Bounds holds a centre and half extents: the wall further
    // down, 1 wide and centred on x = 5.5, has its face at x = 5.
    template <class Shape, class... Size>
    static Shape& Put(std::string name, Vec3 position, const Size&... size) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object.Add<Shape>(size...);
    }

    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> names;
        names.reserve(found.size());
        for (const Collider* collider : found)
            names.push_back(collider->Object().name);
        return names;
    }
};

TEST_F(Queries, ARaySkipsWhatItStartsInAndTheLayersHiddenFromIt) {
    Put<SphereCollider>("shark", {}, 2.0f).isTrigger = true;
    Put<BoxCollider>("sea", {0, 0, 5}, Vec3{4, 4, 1}).Object().SetLayer(water);
    Put<SphereCollider>("coin", {0, 0, 8}, 1.0f).Object().SetLayer(coins);
    Put<SphereCollider>("hut", {0, 0, 12}, 1.0f);
    Physics::SetLayerTable(LayerTable::EverythingMeets().HideFromRays({water, coins}));

    // The direction is three long, yet distances stay in world units: the hut's centre at 12 less
    // its radius of 1 gives 11.
    const auto hit = Physics::CastRay({}, Vec3::forward * 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().name, "hut");
    EXPECT_NEAR(hit->distance, 11, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3);

    EXPECT_EQ(Physics::CastRay({}, Vec3::forward, 10), std::nullopt) << "the hut is out of reach";
    // A mask given by the caller outranks the layers hidden from rays, so the sea is found.
    EXPECT_EQ(Physics::CastRay({}, Vec3::forward, Physics::unlimited, MaskOf(water))->collider->Object().name, "sea");
    EXPECT_EQ(Physics::CastRay({}, Vec3::zero), std::nullopt);
}

TEST_F(Queries, ARayHitsAMeshFromEitherSideAndSeesWhereThingsAreNow) {
    MeshCollider& land = Put<MeshCollider>("land", {0, -2, 0}, Triangles().AddFloor({}, {50, 0, 50}));
    EXPECT_NEAR(Physics::CastRay({3, 10, 3}, -Vec3::up)->distance, 12, 1e-3);
    EXPECT_NEAR(Physics::CastRay({3, -10, 3}, Vec3::up)->distance, 8, 1e-3);

    land.Object().SetPosition({0, 5, 0});
    EXPECT_NEAR(Physics::CastRay({3, 10, 3}, -Vec3::up)->distance, 5, 1e-3) << "without waiting for a step";
}

TEST_F(Queries, SweepsAndSearchesComeInOrder) {
    Put<SphereCollider>("near", {0, 0, 5}, 1.0f);
    Put<SphereCollider>("far", {0, 0, 20}, 1.0f);
    Put<BoxCollider>("under", {}, Vec3{1, 1, 1});
    Put<SphereCollider>("aside", {10, 0, 10}, 1.0f);

    // The box reaches 0.5 ahead of its centre and the near sphere begins at z = 4, which leaves
    // 3.5. What the box overlaps at the start is a hit at distance 0, and the sweep goes on past
    // each hit.
    const auto swept = Physics::SweepBox({{}, Vec3::one * 0.5f}, Vec3::forward, 30);
    ASSERT_EQ(swept.size(), 3u);
    EXPECT_EQ(swept[0].collider->Object().name, "under");
    EXPECT_EQ(swept[0].distance, 0);
    EXPECT_EQ(swept[1].collider->Object().name, "near");
    EXPECT_NEAR(swept[1].distance, 3.5f, 0.05f);
    EXPECT_EQ(swept[2].collider->Object().name, "far");

    // The box named under ends at z = 0.5, which is 2.5 from the centre and just within 2.6.
    EXPECT_THAT(Names(Physics::FindInSphere({0, 0, 3}, 2.6f)), ElementsAre("near", "under"));
    EXPECT_EQ(Physics::FindInSphere({}, Physics::unlimited).size(), 4u);
    EXPECT_TRUE(Physics::FindInSphere({}, std::nanf("")).empty());
    EXPECT_THAT(Names(Physics::FindInBox({{5, 0, 7.5f}, {6, 1, 3}})), ElementsAre("near", "aside"));
    // A long, thin box along one diagonal or the other.
    const Bounds diagonal{{5, 0, 5}, {7.5f, 1, 0.3f}};
    // At -45 degrees the long axis runs along x = z from about -0.3 to 10.3. The near sphere lies
    // about 3.5 from either diagonal, out of reach.
    EXPECT_THAT(Names(Physics::FindInBox(diagonal, Quat::Euler(0, -45, 0))), ElementsAre("under", "aside"));
    EXPECT_THAT(Names(Physics::FindInBox(diagonal, Quat::Euler(0, 45, 0))), testing::IsEmpty());
}

class Controller : public Queries {
protected:
    Controller() {
        // A wall along x = 5, and a shelf that the capsule would climb if it could.
        Put<BoxCollider>("wall", {5.5f, 0, 0}, Vec3{1, 10, 100});
        controller = &Put<CharacterController>("shark", {}, 1.0f, 4.0f);
    }

    CharacterController* controller = nullptr;
};

TEST_F(Controller, SlidesAlongASolidWithoutPassingIt) {
    bool wasBlocked = false;
    // Sixty moves of 0.5 would go about 21.2 along each axis if nothing were in the way. The first
    // ones are free, so the answers are gathered with |=.
    for (int i = 0; i < 60; ++i)
        wasBlocked |= controller->Move(Vec3{1, 0, 1}.Normalized() * 0.5f);
    const Vec3 at = controller->Object().Position();
    EXPECT_TRUE(wasBlocked);
    EXPECT_NEAR(at.x, 4, 0.01f) << "it rests against the wall";
    EXPECT_GT(at.z, 20) << "and keeps going along it";
    EXPECT_EQ(at.y, 0);
}

TEST_F(Controller, NeverClimbsAndWorksFreeOfWhatItHasGrownInto) {
    // The shelf's top is at -1.9 and the capsule's foot at -2; this overlap of 0.1 must neither
    // block the move nor lift the capsule.
    BoxCollider& shelf = Put<BoxCollider>("shelf", {0, -2.4f, 0}, Vec3{100, 1, 100}); // Reaches into the capsule.
    EXPECT_FALSE(controller->Move({-1, 0, 0}));
    EXPECT_EQ(controller->Object().Position(), (Vec3{-1, 0, 0}));
    shelf.Object().SetActive(false);

    controller->Object().SetLocalScale(3); // Now three units across: into the wall at x = 5.
    controller->Object().SetPosition({3, 0, 0});
    // With a radius of 3 the capsule reaches x = 6, one unit into the wall. Even a move of nothing
    // pushes it out, to x = 2, and reports the contact.
    EXPECT_TRUE(controller->Move({}));
    EXPECT_NEAR(controller->Object().Position().x, 2, 0.01f);
    EXPECT_EQ(controller->Object().Position().y, 0);
}

TEST_F(Controller, MeetsTriggersAndStaysPutWhenNotRunning) {
    struct Counter final : Component {
        int begins = 0;
        void OnTriggerBegin(Collider&) override { ++begins; }
    };
    Put<SphereCollider>("coin", {0, 0, 3}, 1.0f).isTrigger = true;
    auto& counter = controller->Object().Add<Counter>();
    EXPECT_FALSE(controller->Move({0, 0, 2})) << "a trigger is not in the way";
    // The coin begins at z = 2 and the capsule now reaches z = 3, so this step finds them
    // overlapping.
    Step();
    EXPECT_EQ(counter.begins, 1);

    controller->SetEnabled(false);
    EXPECT_FALSE(controller->Move({0, 0, 2}));
    EXPECT_EQ(controller->Object().Position(), (Vec3{0, 0, 2}));
}

} // namespace
