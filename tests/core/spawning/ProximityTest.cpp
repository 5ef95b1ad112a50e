/*
 * Runs a collector of nearby entities, a projectile and a spawn point in a stepped scene. The
 * collector watches a trigger of radius 5, adds entities of the allowed kinds as they enter,
 * announces each one, and drops them when they leave or die. Tests move objects and then step the
 * engine, since the collection follows from the trigger's contacts. Entities are compared by
 * object name, in the order they were collected.
 */
#include "core/entities/Entities.h"
#include "core/entities/health/Health.h"
#include "core/spawning/Projectile.h"
#include "core/spawning/ProximityCollector.h"
#include "core/spawning/SpawnPoint.h"

using namespace Qeld;
using namespace EntityFixtures;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A collector at the origin watching its own trigger of radius 5, for boats only.
class Proximity : public EngineTest {
protected:
    Proximity() {
        SceneObject& zone = SceneObject::Create("Zone");
        Collider& trigger = AddTrigger<SphereCollider>(zone, 0, 5.0f);
        collector = &zone.AddWith<ProximityCollector>([&](ProximityCollector& made) {
            made.targetCol = trigger;
            made.allowedTargets = {boatKind};
        });
        // Keeps a separate record of announcements, so a test can compare what was announced with
        // what is collected now.
        collector->ObserveEntity().Subscribe(collector,
                                             [this](ECS::Entity* entity) { seen.push_back(NameOf(entity)); });
    }

    static std::string NameOf(const ECS::Entity* entity) { return entity->Object().name; }

    std::vector<std::string> Collected() const {
        std::vector<std::string> names;
        for (const auto& entity : collector->Entities())
            names.push_back(NameOf(entity.Get()));
        return names;
    }

    std::string Closest() const {
        // The first function answers when nothing is collected, the second when there is a closest
        // entity.
        return collector->GetCurrentClosest().Match([] { return std::string("none"); }, NameOf);
    }

    ProximityCollector* collector = nullptr;
    std::vector<std::string> seen;
};

TEST_F(Proximity, CollectsAllowedKindsAndForgetsAnyThatLeave) {
    // Both start outside the radius of 5 and are then moved to a distance of 2, so only their
    // kinds tell them apart.
    SceneObject& skiff = SpawnEntity("Skiff", boatKind, {20, 0, 0});
    SceneObject& shark = SpawnEntity("Shark", sharkKind, {30, 0, 0});
    skiff.SetPosition({2, 0, 0});
    shark.SetPosition({-2, 0, 0});
    Step(2);
    EXPECT_THAT(Collected(), ElementsAre("Skiff"));
    EXPECT_THAT(seen, ElementsAre("Skiff"));

    // No longer allowed, but still let go of.
    collector->allowedTargets.clear();
    skiff.SetPosition({20, 0, 0});
    Step(2);
    EXPECT_THAT(Collected(), IsEmpty());

    // The kind is allowed again before the skiff comes back, because the list is consulted on
    // entry.
    collector->allowedTargets = {boatKind};
    skiff.SetPosition({2, 0, 0});
    Step(2);
    EXPECT_THAT(Collected(), ElementsAre("Skiff"));
    collector->Object().SetActive(false);
    EXPECT_THAT(Collected(), IsEmpty()) << "disabling clears the collection";
}

TEST_F(Proximity, TheClosestIsTheNearestAndTheFirstInOfEquals) {
    EXPECT_EQ(Closest(), "none");
    SceneObject& far = SpawnEntity("Far", boatKind, {3, 0, 0});
    Step(2);
    EXPECT_EQ(Closest(), "Far");
    SceneObject& near = SpawnEntity("Near", boatKind, {0, 2, 0});
    Step(2);
    EXPECT_EQ(Closest(), "Near") << "squared distances 4 and 9";

    near.SetPosition({0, 0, 3});
    Step(2);
    EXPECT_EQ(Closest(), "Far") << "equally near, and in first";
    // Far is still 3 away, on the other side. Moving inside the trigger does not cost it its
    // earlier place, so it still wins the tie.
    far.SetPosition({0, 0, -3});
    Step(2);
    EXPECT_EQ(Closest(), "Far");
}

TEST_F(Proximity, ADeathObserverForgetsTheDeadAndStopsObserving) {
    // Boats get 100 health, so a loss of 40 leaves 60 and the skiff stays collected; the next loss
    // of 100 kills it.
    const auto table = std::make_shared<HealthConfig>(HealthConfig{{{{boatKind, 100}}}});
    SceneObject& skiff = SpawnEntity("Skiff", boatKind, {2, 0, 0},
                                     [table](SceneObject& object) { object.Add<Health>().config = table; });
    // Has no health added and stays collected, which shows that only the dead entity is dropped.
    SpawnEntity("Ketch", boatKind, {0, 3, 0});
    Step(2);
    auto& health = skiff.Get<Health>();
    health.HealthChangeObservers.Add(collector->deathObserver);
    health.Decrease(nullptr, 40);
    EXPECT_THAT(Collected(), ElementsAre("Skiff", "Ketch"));
    health.Decrease(nullptr, 100);
    EXPECT_THAT(Collected(), ElementsAre("Ketch"));
    // The observer took itself off the list during the death notice, so the list must allow
    // removal while it is notifying.
    EXPECT_TRUE(health.HealthChangeObservers.IsEmpty());
}

TEST_F(Proximity, AKitProjectileEndsInWaterAndTakesItsReticleWithIt) {
    SceneObject& water = SceneObject::Create("Water");
    AddTrigger<BoxCollider>(water, 0, Vec3{50, 1, 50});
    water.SetPosition({0, -20, 0});
    const Handle<SceneObject> reticle = SceneObject::Create("reticle");

    SceneObject& shell = Spawn("shell", [](SceneObject& object) {
        AddTrigger<SphereCollider>(object, 0, 0.5f);
        object.Add<Projectile>().delayFollowAmount = 0.5f;
    });
    // Starts 30 above the water, so the delay can be checked before the two meet.
    shell.SetPosition({0, 10, 0});
    auto& projectile = shell.Get<Projectile>();
    projectile.reticle = reticle;
    // 0.4 seconds falls short of the 0.5 second delay; the further 0.2 passes it.
    RunFor(0.4);
    EXPECT_FALSE(projectile.IsFollowing());
    RunFor(0.2);
    EXPECT_TRUE(projectile.IsFollowing());

    shell.SetPosition({0, -20, 0});
    Step(2);
    EXPECT_FALSE(shell.IsActiveSelf());
    EXPECT_FALSE(projectile.IsFollowing());
    // The reticle is an object of its own, and its handle turns empty once the projectile has
    // ended.
    EXPECT_FALSE(reticle);
}

TEST_F(Proximity, ASpawnPointGivesItsPlaceInTheWorld) {
    SceneObject& dock = SceneObject::Create("dock");
    dock.SetPosition({10, 0, 0});
    SpawnPoint& point = dock.AddChild("berth", Placement{.position = {1, 2, 3}}).Add<SpawnPoint>();
    point.id = boatKind;
    // The parent's x of 10 is added to the local place: 10 + 1, 2, 3.
    EXPECT_EQ(point.Position(), Motion::Point({11, 2, 3}));
}

} // namespace
