/*
 * Records what pickups publish as short strings in one shared list, so a test can check the
 * events, their values and their order together. Pickups are hurt directly, by a wave event, or by
 * touching the shark, and the list is read straight after. Tests clear it between phases so that
 * each expectation covers one phase. The later tests check state instead: health after pooling,
 * the solid body's activity, and the pooled death effect.
 */
#include "SharkFixture.h"

#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/run/PoolManager.h"
#include "platform/animation/Animator.h"
#include "ui/match/FollowCam.h"

namespace {

// What the pickup said on the bus, in order.
class PickUpTest : public SharkFixture {
protected:
    PickUpTest() {
        GameEvents::Receive<GameEvents::ScoreUpdate>().Subscribe(
            [this](const GameEvents::ScoreUpdate& update) { said.push_back(fmt::format("score {}", update.score)); });
        GameEvents::Receive<MordaxModeEvents::ThreatUpdate>().Subscribe(
            [this](const MordaxModeEvents::ThreatUpdate& update) {
                said.push_back(fmt::format("threat {}", update.threatAmount));
            });
        GameEvents::Receive<GameEvents::Death>().Subscribe([this](const GameEvents::Death& death) {
            // fmt writes a bool as a word, so a death reads "death false 2": not eliminated, level
            // requirement 2.
            said.push_back(fmt::format("death {} {}", death.wasEliminated, death.LevelRequirement));
        });
        GameEvents::Receive<GameEvents::SpawnCoins>().Subscribe(
            [this](const GameEvents::SpawnCoins&) { said.push_back("coins"); });
        GameEvents::Receive<GameEvents::CameraShake>().Subscribe(
            [this](const GameEvents::CameraShake&) { said.push_back("shake"); });
        GameEvents::Receive<GameEvents::HealthUpdate>().Subscribe(
            [this](const GameEvents::HealthUpdate& update) { said.push_back(fmt::format("heal {}", update.heal)); });
    }

    std::vector<std::string> said;
};

TEST_F(PickUpTest, ThirtyHealthStandsTwoBitesOfTenAndPaysAtTheThird) {
    PickUp& boat = MakePickUp({50, 0, 0}, 30);
    boat.score = 40;
    boat.levelRequirement = 2;
    boat.healthGrant = 5;
    boat.camShakeOnDamage = true;
    boat.camShakeOnDeath = true;
    // Health goes 30, 20, 10 over the first two bites, and each shakes the camera without paying
    // anything. The third reaches exactly 0, which counts as death.
    boat.ApplyDamage(10);
    boat.ApplyDamage(10);
    EXPECT_THAT(said, testing::ElementsAre("shake", "shake"));
    EXPECT_TRUE(boat.Object().IsActiveSelf());

    said.clear();
    boat.ApplyDamage(10);
    // ElementsAre checks the order too: the death is announced first, then shake, heal and score.
    // The threat carries the same amount as the score.
    EXPECT_THAT(said, testing::ElementsAre("death false 2", "shake", "heal 5", "score 40", "threat 40"));
    EXPECT_FALSE(boat.Object().IsActiveSelf());
    said.clear();
    // Once dead, a pickup ignores further hits, so it cannot pay twice.
    boat.ApplyDamage(10);
    boat.ApplyDamage(0);
    EXPECT_TRUE(said.empty());
}

TEST_F(PickUpTest, TheCoinDropFollowsItsChance) {
    int withCoins = 0;
    // Chances of 1 and 0 leave nothing to luck, so the counts must be exactly 20 and 0.
    for (const float chance : {1.0f, 0.0f}) {
        said.clear();
        for (int i = 0; i < 20; ++i) {
            PickUp& swimmer = MakePickUp({50, 0, 0}, 1);
            swimmer.coinSpawnChance = chance;
            swimmer.ApplyDamage(1);
        }
        withCoins = static_cast<int>(std::ranges::count(said, std::string("coins")));
        EXPECT_EQ(withCoins, chance == 1 ? 20 : 0) << chance;
    }
}

TEST_F(PickUpTest, TheWaveKillsWhatIsNearAndAliveWithoutAHealAndAHunterPaysNothing) {
    PickUp& near = MakePickUp({10, 0, 0}, 50);
    near.score = 25;
    near.healthGrant = 5;
    PickUp& far = MakePickUp({100, 0, 0}, 50);
    // This one and the next lie within the wave's reach but must stay silent, one because it has
    // already died, the other because its object is inactive.
    PickUp& dead = MakePickUp({5, 0, 0}, 1);
    dead.ApplyDamage(1);
    PickUp& waiting = MakePickUp({5, 0, 0}, 1);
    waiting.Object().SetActive(false);
    said.clear();

    GameEvents::Publish(MordaxModeEvents::TsunamiDistanceCheck{{}, 30});
    // Near, at 10, is inside the reach of 30, and far, at 100, is outside. The list has no "heal
    // 5", although near grants 5 health when bitten to death.
    EXPECT_THAT(said, testing::ElementsAre("death true 0", "score 25", "threat 25"));
    EXPECT_TRUE(far.Object().IsActiveSelf());
    // The event said true, yet the field is false again afterwards, so a pickup reused from the
    // pool does not carry the mark into its next life.
    EXPECT_FALSE(near.wasEliminated);

    said.clear();
    far.score = 99;
    far.Eliminate();
    // Eliminate reports a level requirement of -1 and publishes no score, even with 99 set.
    EXPECT_THAT(said, testing::ElementsAre("death true -1"));
    EXPECT_FALSE(far.Object().IsActiveSelf());
}

TEST_F(PickUpTest, ItsHitboxHurtsOrHealsTheSharkOncePerTouch) {
    Player& shark = MakeShark();
    // An invincible shark takes no damage, which would hide the mine's effect.
    shark.isInvincible = false;
    PickUp& mine = MakePickUp({0, 0, 4.5f}, 1000);
    mine.healthGrant = -5;
    mine.levelRequirement = 9; // Too big to bite, so only its hitbox acts.
    Step(2);
    // From 100 the shark loses 5 once, although the two overlap for more than one step.
    EXPECT_EQ(shark.currentHealth, 95);

    // Back from the pool, it touches again: one subscription for each life.
    mine.Object().SetActive(false);
    Step();
    mine.Object().SetActive(true);
    Step(2);
    EXPECT_EQ(shark.currentHealth, 90);

    said.clear();
    PickUp& snack = MakePickUp({0, 0, 4.5f}, 1000);
    snack.healthGrant = 5;
    snack.levelRequirement = 9;
    Step(2);
    // The mine still overlaps the shark here, but a continuing touch adds nothing to the list.
    EXPECT_THAT(said, testing::ElementsAre("heal 5"));
}

TEST_F(PickUpTest, APooledPickupComesBackWhole) {
    PickUp& boat = MakePickUp({50, 0, 0}, 30);
    boat.ApplyDamage(30);
    boat.Object().SetActive(true);
    // Activating the object is enough to refill its health; the test calls no reset.
    EXPECT_EQ(boat.currentHealth, 30);
}

TEST_F(PickUpTest, AStaticPickupCountsItsWeightAndItsBodyFollowsIsSolid) {
    std::vector<int32_t> weights;
    GameEvents::Receive<MordaxModeEvents::CountStaticWeight>().Subscribe(
        [&](const MordaxModeEvents::CountStaticWeight& count) { weights.push_back(count.weight); });
    // The subscription above must come first, because the building publishes its weight while it
    // is being spawned.
    SceneObject& building = Spawn("building", [](SceneObject& root) {
        // The solid collider sits on a child, so the body can be switched off while the pickup
        // itself stays active.
        SceneObject& body = root.AddChild("body");
        Collider& solid = AddSolid<BoxCollider>(body, RunLayers::solidBody, Vec3{4, 4, 4});
        root.AddWith<PickUp>([&](PickUp& pickup) {
            pickup.completionWeight = 7;
            pickup.collisionCol = solid;
            pickup.isSolid = false;
        });
    });
    EXPECT_THAT(weights, testing::ElementsAre(7));
    PickUp& pickup = building.Get<PickUp>();
    EXPECT_FALSE(pickup.collisionCol->Object().IsActiveSelf());
    pickup.ToggleSolid();
    EXPECT_TRUE(pickup.isSolid);
    EXPECT_TRUE(pickup.collisionCol->Object().IsActiveSelf());
}

TEST_F(PickUpTest, ItsDeathEffectComesFromTheEffectsPoolAtThePickup) {
    const Template effect("vfx_splash", [](SceneObject& root) { root.Add<ObjectID>(); });
    PoolManager& pools = SceneObject::Create("pools").AddWith<PoolManager>([&](PoolManager& manager) {
        auto config = std::make_shared<InitialPoolsConfig>();
        config->initialPools[StageType::Corvale].deathVFXList = {"vfx_splash"};
        config->initialPools[StageType::Corvale].initialDeathVFXs = 1;
        manager.config = config;
        // The lambda keeps its own copy of the template, and a name other than the effect's gets
        // an empty one.
        manager.findTemplate = [effect](std::string_view name) { return name == "vfx_splash" ? effect : Template(); };
    });
    pools.InitPools(StageType::Corvale);
    PickUp& boat = MakePickUp({50, 0, 7}, 1);
    boat.onDeathVFX = effect;
    boat.ResetState();
    boat.ApplyDamage(1);

    const auto& copies = PoolManager::Pools()->DeathVFXPool.GetEntirePool();
    // The pool was filled with one copy, so a size of 1 after the death means that copy was used
    // and no second one was added.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0]->IsActiveSelf());
    EXPECT_EQ(copies[0]->Position(), (Vec3{50, 0, 7}));
}

} // namespace
