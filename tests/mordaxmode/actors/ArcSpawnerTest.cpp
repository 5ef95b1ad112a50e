/*
 * Throws pickups with an ArcSpawner and steps the engine until they land, watching height, landing
 * place and colliders. Both ways of throwing are covered: copies drawn from a pool around one
 * centre, and match copies that go to given points under given ids. Colliders tell flight from
 * rest, so CanBeEaten is false in the air and true once an item has landed or its flight was cut
 * short, and FlyAll builds on that. The fixture brings up the event bus before a test makes a
 * coin.
 */
#include "mordaxmode/actors/ArcSpawner.h"
#include "match/pickups/PickUpID.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

Template Pickup(std::string name, bool isCoin = false) {
    // ObjectID is added first, and the cut-short test stops a flight through it. The sphere sits
    // on a child, so the spawner has to switch colliders below the root as well.
    return {std::move(name), [isCoin](SceneObject& root) {
                root.Add<ObjectID>();
                root.AddChild("mouthful").Add<SphereCollider>(1.0f).isTrigger = true;
                root.Add<PickUpID>();
                if (isCoin)
                    root.Add<Coin>();
            }};
}

// Inactive objects are included so that an item that was just deactivated can still be checked. An
// object without spheres counts as not edible, since all_of alone would be true for an empty list.
bool CanBeEaten(SceneObject& object) {
    const auto spheres = object.FindAllInChildren<SphereCollider>(Inactive::Include);
    return !spheres.empty() && std::ranges::all_of(spheres, [](const SphereCollider* s) { return s->IsEnabled(); });
}

class ArcSpawnerTest : public EngineTest {
protected:
    ArcSpawnerTest() { GameEvents::Init(); } // Coins grow with the shark, which the run's bus tells them.

    ArcSpawner& MakeSpawner(std::vector<Template> templates, float spawnRadius = 0) {
        SceneObject& dropper = SceneObject::Create("dropper");
        // The dropper stands 2 above the water, so a landing at height 0 can't be mistaken for an
        // item that stayed at its start.
        dropper.SetPosition({10, 2, 20});
        return dropper.AddWith<ArcSpawner>([&](ArcSpawner& spawner) {
            spawner.pickupTemplates = std::move(templates);
            spawner.verticalSpeed = 8;
            spawner.displacementTime = 1;
            spawner.displacementTimeOffset = 0.25f;
            spawner.spawnRadius = spawnRadius;
        });
    }

    // The match's copies, in the order they were thrown.
    static std::vector<SceneObject*> Thrown() {
        // Match drops take no pool, so the copies are found among the scene's roots by their
        // PickUpID.
        std::vector<SceneObject*> thrown;
        for (SceneObject* root : Scenes::Roots())
            if (root->Find<PickUpID>())
                thrown.push_back(root);
        return thrown;
    }

    // Steps until every item has landed, returning where each was in the step before.
    std::vector<Vec3> FlyAll(const std::vector<SceneObject*>& thrown) {
        std::vector<Vec3> before(thrown.size());
        // 120 steps are 2 seconds, longer than a flight takes here. An item's entry stops changing
        // once its colliders are back, so an item that is edible from the start keeps a default
        // position.
        for (int step = 0; step < 120; ++step) {
            for (size_t i = 0; i < thrown.size(); ++i)
                if (!CanBeEaten(*thrown[i]))
                    before[i] = thrown[i]->Position();
            Step();
        }
        return before;
    }
};

TEST_F(ArcSpawnerTest, APooledDropRisesFromTheSpawnerAndIsEdibleOnlyOnceItLands) {
    ArcSpawner& spawner = MakeSpawner({Pickup("Swimmer")});
    Pooling::Pooler<SceneObject> pool;
    spawner.SpawnPickups(pool, false, {}, 1);
    // One template and no call to SetSpawnAmount give three items.
    ASSERT_EQ(pool.GetEntirePool().size(), 3u);
    std::vector<SceneObject*> thrown;
    for (const Handle<SceneObject>& item : pool.GetEntirePool()) {
        thrown.push_back(item.Get());
        EXPECT_FALSE(CanBeEaten(*item)) << "not in the air";
    }

    Step(24); // 0.4 s, about the peak of each flight
    for (SceneObject* object : thrown) {
        // The bound is 8 * 3 * 0.8 = 19.2.
        EXPECT_GT(object->Position().y, 8 * 3 * 0.8f) << "high above a spawner that stands 2 up";
        EXPECT_FALSE(CanBeEaten(*object));
    }

    const auto lastInAir = FlyAll(thrown);
    for (size_t i = 0; i < thrown.size(); ++i) {
        EXPECT_TRUE(CanBeEaten(*thrown[i]));
        // The comparison is exact: landing has to set the height to 0, not just come near it.
        EXPECT_EQ(thrown[i]->Position().y, 0);
        // With no spread everything comes down on the spawner, where its last frame in the air was.
        EXPECT_NEAR(thrown[i]->Position().x, 10, 1e-4f);
        EXPECT_NEAR(thrown[i]->Position().z, 20, 1e-4f);
        // Touching down must not shift the item sideways from its last step in the air.
        EXPECT_NEAR(thrown[i]->Position().x, lastInAir[i].x, 1e-4f);
    }
}

TEST_F(ArcSpawnerTest, APooledDropReusesFreeCopiesOfItsTemplateAndScalesCoins) {
    const Template coin = Pickup("Coin", true);
    ArcSpawner& spawner = MakeSpawner({coin}, 6);
    Pooling::Pooler<SceneObject> pool;
    // A free copy of another template comes first, and stays where it is.
    SceneObject& freeSwimmer = Pickup("Swimmer").Instantiate();
    // Being inactive is what makes a copy free for reuse. The order of adding fixes the indexes
    // read below: the swimmer is 0, this coin 1 and the newly made coin 2.
    freeSwimmer.SetActive(false);
    pool.AddToPool(freeSwimmer);
    SceneObject& freeCoin = coin.Instantiate();
    freeCoin.SetActive(false);
    pool.AddToPool(freeCoin);

    spawner.SetSpawnAmount(2);
    spawner.SpawnPickups(pool, true, {-40, 0, 5}, 2);
    EXPECT_EQ(pool.GetEntirePool().size(), 3u) << "one coin reused, one made";
    EXPECT_FALSE(pool.GetEntirePool()[0]->IsActiveSelf());
    EXPECT_TRUE(freeCoin.IsActiveSelf());

    std::vector<SceneObject*> thrown{pool.GetEntirePool()[1].Get(), pool.GetEntirePool()[2].Get()};
    const auto lastInAir = FlyAll(thrown);
    for (size_t i = 0; i < thrown.size(); ++i) {
        EXPECT_EQ(thrown[i]->LocalScale(), Vec3::one * 2);
        const Vec3 at = thrown[i]->Position();
        // With a spawn radius of 6 around x = -40, an item may land from -46 to -34; the extra
        // 0.001 allows for rounding.
        EXPECT_LE(std::abs(at.x + 40), 6.001f) << "around the given centre";
        EXPECT_LE(std::abs(at.z - 5), 6.001f);
        // Compared without a tolerance, so the sideways movement must be complete by the last step
        // in the air.
        EXPECT_EQ(Vec2(at.x, at.z), Vec2(lastInAir[i].x, lastInAir[i].z));
    }
}

TEST_F(ArcSpawnerTest, AFlightCutShortLeavesTheObjectWhereItWasWithItsCollidersBack) {
    // Deactivated (eaten, or back in the pool), or its routines stopped by the magnet's pull.
    const std::function<void(SceneObject&)> cuts[] = {
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Get<ObjectID>().StopAllRoutines(); },
    };
    for (const auto& cut : cuts) {
        ArcSpawner& spawner = MakeSpawner({Pickup("Swimmer")});
        spawner.SetSpawnAmount(1);
        Pooling::Pooler<SceneObject> pool;
        spawner.SpawnPickups(pool, false, {}, 1);
        SceneObject& object = *pool.GetEntirePool()[0];
        // Ten steps are a sixth of a second, well before the peak at about 0.4 s, so the item is
        // surely in flight when it is cut.
        Step(10);
        const Vec3 caught = object.Position();
        cut(object);
        EXPECT_TRUE(CanBeEaten(object));
        // Two more seconds would let a surviving flight routine finish, and it would show as a
        // changed position.
        Step(120);
        EXPECT_EQ(object.Position(), caught);
    }
}

TEST_F(ArcSpawnerTest, AMatchDropLandsEachPickupOnItsPointUnderItsId) {
    ArcSpawner& spawner = MakeSpawner({Pickup("Swimmer"), Pickup("Diver")});
    const std::vector<Vec3> points{{30, 0, 0}, {0, 0, -30}, {-30, 0, 30}};
    // Points and ids pair up by index, so {30, 0, 0} belongs to PickUp_7. Three points with two
    // templates also need a template to be used twice.
    spawner.SpawnPickups(points, {"PickUp_7", "PickUp_8", "PickUp_9"});
    const std::vector<SceneObject*> thrown = Thrown();
    ASSERT_EQ(thrown.size(), 3u);
    FlyAll(thrown);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(thrown[i]->Get<PickUpID>().Id(), "PickUp_" + std::to_string(7 + i));
        EXPECT_TRUE(CanBeEaten(*thrown[i]));
        const Vec3 at = thrown[i]->Position();
        EXPECT_LT(Distance(Vec2(at.x, at.z), Vec2(points[i].x, points[i].z)), 2.5f) << "close to its point";
        EXPECT_LT(at.y, 2) << "down on the water";
    }
}

TEST_F(ArcSpawnerTest, AMatchDropThrowsNoMoreThanItWasGivenPointsAndIds) {
    ArcSpawner& spawner = MakeSpawner({Pickup("Swimmer")});
    // Two points and one id: the shorter list decides, so one item is thrown.
    spawner.SpawnPickups(std::vector<Vec3>{{1, 0, 1}, {2, 0, 2}}, {"PickUp_1"});
    EXPECT_EQ(Thrown().size(), 1u);
}

} // namespace
