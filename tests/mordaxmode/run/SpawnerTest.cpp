/*
 * Runs a spawner on simulated frames over a patch of water and checks when it spawns, what it
 * picks and how it stops. A test sets the spawn list, starts one or more routines, then steps time
 * while counting active pickups in the shared pool by their ID. The pool is the only evidence of a
 * spawn, so the helpers read it and not the spawner. Deaths reach the spawner as published events,
 * which the tests send by hand.
 */
#include "mordaxmode/run/Spawner.h"
#include "mordaxmode/RunStage.h"
#include "mordaxmode/actors/Enemy.h"
#include "mordaxmode/actors/ObjectID.h"
#include "platform/navigation/NavigationAgent.h"

namespace {

Template Pickup(const std::string& name) {
    return {name, [](SceneObject& root) { root.Add<ObjectID>(); }};
}

// The templates are members with initialisers, so they exist before the constructor body hands
// them to the pools.
class SpawnerTest : public RunStage {
protected:
    SpawnerTest() {
        water = &Water({{{0, 0, 0}, {300, 0, 300}}});
        UsePools({{"Raft", raft}, {"Sail", sail}, {"Hunter", hunter}}, {.pickupList = {"Raft", "Sail", "Hunter"}});
        spawner = &SceneObject::Create("spawner").Add<Spawner>();
    }

    // What the pool holds alive of the template.
    static int Alive(const std::string& id) {
        int count = 0;
        // The pool also keeps empty handles and deactivated copies out of this count: the handle
        // is tested before it is followed, and a dead pickup stays pooled but inactive.
        for (const Handle<SceneObject>& copy : PoolManager::Pools()->PickupPool.GetEntirePool())
            count += copy && copy->IsActive() && copy->Get<ObjectID>().Id() == id;
        return count;
    }

    static SceneObject* FirstAlive(const std::string& id) {
        for (const Handle<SceneObject>& copy : PoolManager::Pools()->PickupPool.GetEntirePool())
            if (copy && copy->IsActive() && copy->Get<ObjectID>().Id() == id)
                return copy.Get();
        return nullptr;
    }

    // Every spawn of a second, counted at the frame it happens.
    std::vector<double> SpawnTimes(double seconds) {
        std::vector<double> times;
        int before = Alive("Raft") + Alive("Sail");
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            Step();
            const int now = Alive("Raft") + Alive("Sail");
            for (; before < now; ++before)
                times.push_back(Time::Now());
            before = now;
        }
        return times;
    }

    Template raft = Pickup("Raft"), sail = Pickup("Sail");
    Template hunter{"Hunter", [](SceneObject& root) {
                        root.Add<ObjectID>();
                        NavigationAgent& agent = root.Add<NavigationAgent>();
                        root.Add<Enemy>().agent = agent;
                    }};
    Spawner* spawner = nullptr;
    NavigationMesh* water = nullptr;
};

TEST_F(SpawnerTest, TheCapHoldsUntilOneOfItsOwnDiesAndTheNextTickFillsThePlace) {
    spawner->SetSpawnList({{raft, {2}}});
    spawner->StartSpawning(SpawnMode::Weighted, 3, {}, true, 0.12f);
    // Five and a half seconds leave room for more than three spawns, so a count of three shows the
    // cap at work.
    EXPECT_EQ(SpawnTimes(5.5).size(), 3u);
    EXPECT_EQ(Alive("Raft"), 3);

    // Something that the spawner did not spawn dying changes nothing.
    SceneObject& stranger = SceneObject::Create("stranger");
    GameEvents::Publish(GameEvents::Death{stranger, false, 0});
    // The wait is longer than the one-second tick, so a place freed by the stranger would have
    // been filled by now.
    EXPECT_TRUE(SpawnTimes(1.5).empty());

    SceneObject& eaten = *FirstAlive("Raft");
    // Deactivated before SpawnTimes takes its baseline, which is therefore 2, and the refill to 3
    // reads as exactly one spawn.
    eaten.SetActive(false);
    GameEvents::Publish(GameEvents::Death{eaten, false, 0});
    const double diedAt = Time::Now();
    const std::vector<double> times = SpawnTimes(2);
    ASSERT_EQ(times.size(), 1u);
    // The place is filled at the next tick, so the wait is at most one second plus the frame of
    // 1/60 in which it is noticed.
    EXPECT_LE(times[0] - diedAt, 1 + 1.0 / 60);
    EXPECT_EQ(Alive("Raft"), 3) << "the dead raft came back from the pool";
    // Four spawns but three copies: the fourth reused the deactivated one.
    EXPECT_EQ(PoolManager::Pools()->PickupPool.GetEntirePool().size(), 3u);
}

TEST_F(SpawnerTest, EachSpawnDrawsFromTheListThatIsCurrentAtItsTick) {
    // Of {Raft: 1, Sail: 1} the draw can only reach the raft.
    spawner->SetSpawnList({{raft, {1}}, {sail, {1}}});
    spawner->StartSpawning(SpawnMode::Weighted, 100, {}, true, 1);
    // Ten ticks of a second, with half a second to spare on either side. The cap of 100 is far
    // enough away to play no part.
    SpawnTimes(10.5);
    EXPECT_EQ(Alive("Raft"), 10);
    EXPECT_EQ(Alive("Sail"), 0);

    // The list is swapped while the routine runs. The next three ticks give sails only, so the
    // routine holds no copy of the old list.
    spawner->SetSpawnList({{sail, {3}}});
    SpawnTimes(3);
    EXPECT_EQ(Alive("Sail"), 3);
    EXPECT_EQ(Alive("Raft"), 10);

    // The random mode draws every entry.
    spawner->StopSpawningCompletely();
    spawner->SetSpawnList({{raft, {1}}, {sail, {1}}});
    spawner->StartSpawning(SpawnMode::Random, 100, {}, true, 1);
    // About twenty draws. If both entries are equally likely, missing one of them altogether
    // happens about twice in a million runs.
    SpawnTimes(20);
    EXPECT_GT(Alive("Raft"), 10);
    EXPECT_GT(Alive("Sail"), 3);
}

TEST_F(SpawnerTest, APausedSpawnerSpawnsInTheFrameAfterItIsUnpausedThenOnceASecond) {
    spawner->SetSpawnList({{raft, {2}}});
    spawner->StartSpawning(SpawnMode::Weighted, 100, {}, true, 1);
    ASSERT_EQ(SpawnTimes(1.1).size(), 1u);
    spawner->PauseSpawning();
    EXPECT_TRUE(SpawnTimes(5).empty());
    spawner->UnpauseSpawning();
    const double unpausedAt = Time::Now();
    // Expected at about 0.02, 1.02 and 2.02 seconds after unpausing, so 2.05 seconds just take in
    // the third spawn.
    const std::vector<double> times = SpawnTimes(2.05);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0] - unpausedAt, 1.0 / 60, 0.001);
    EXPECT_NEAR(times[1] - times[0], 1, 1.5 / 60);
}

TEST_F(SpawnerTest, StoppingEndsTheRoutinesAndAnEmptyListOrNoWaterSpawnsNothing) {
    spawner->StartSpawning(SpawnMode::Weighted, 5, {}, true, 1);
    // The specific mode brings its own template, so it spawns sails although no list was ever set.
    spawner->StartSpawning(SpawnMode::Specific, 5, sail, true, 1);
    SpawnTimes(2.5);
    EXPECT_EQ(Alive("Sail"), 2) << "an empty list gives the weighted routine nothing";
    EXPECT_EQ(Alive("Raft"), 0);

    // A specific routine is matched by mode and template together, so naming the raft leaves the
    // sail's routine running.
    spawner->StopSpawning(SpawnMode::Specific, raft);
    EXPECT_EQ(spawner->spawnRoutines.size(), 2u) << "no routine of that template";
    spawner->StopSpawning(SpawnMode::Specific, sail);
    ASSERT_EQ(spawner->spawnRoutines.size(), 1u);
    EXPECT_EQ(spawner->spawnRoutines[0].type, SpawnMode::Weighted);
    // The weighted routine is still alive here and keeps finding an empty list.
    EXPECT_TRUE(SpawnTimes(2).empty());

    // A stage where no water can be found gets no spawns, and no error.
    spawner->StopSpawningCompletely();
    EXPECT_TRUE(spawner->spawnRoutines.empty());
    DestroyNow(water->Object());
    spawner->SetSpawnList({{raft, {2}}});
    spawner->StartSpawning(SpawnMode::Weighted, 5, {}, true, 1);
    EXPECT_TRUE(SpawnTimes(2.5).empty());
}

TEST_F(SpawnerTest, AHunterIsPutDownOnTheWaterByItsAgent) {
    // The hunter is named directly, so no spawn list is needed, and 1.1 seconds cover the first
    // tick.
    spawner->StartSpawning(SpawnMode::Specific, 1, hunter, true, 1);
    RunFor(1.1);
    SceneObject* boat = FirstAlive("Hunter");
    // FirstAlive gives null when nothing spawned, so this must stop the test before the pointer is
    // followed.
    ASSERT_TRUE(boat);
    EXPECT_TRUE(boat->Get<NavigationAgent>().IsOnMesh());
    EXPECT_TRUE(OnWater(boat->Position()));
    EXPECT_EQ(boat->Rotation(), Quat());
}

} // namespace
