/*
 * Checks the hunter boats, their shots and their effects in two ways. The first tests read the
 * prototypes and make sure that the parts, layers and values the run depends on are wired up. The
 * last one fills the pools with the same templates, puts a boat on water near a shark and lets the
 * simulation run until a shot has cost the shark health.
 */
#include "content/templates/HunterTemplates.h"
#include "content/templates/NamedTemplates.h"
#include "content/templates/RunLayers.h"
#include "core/behaviours/DisableTimed.h"
#include "mordaxmode/RunStage.h"
#include "mordaxmode/actors/Bullet.h"
#include "mordaxmode/actors/Cannon.h"
#include "mordaxmode/actors/Enemy.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/RadarDetector.h"
#include "platform/animation/Constraints.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Physics.h"
#include "ui/match/SkinReferences.h"

namespace {

class HunterTemplatesTest : public RunStage {};

TEST_F(HunterTemplatesTest, EachHunterIsAPickupThatTheSharkOpensUpAtItsLevel) {
    const struct {
        const char* name;
        int32_t levelRequirement, score;
    } hunters[] = {
        {"run/hunters/FishingBoat", 3, 600}, {"run/hunters/PoliceBoat", 4, 2500}, {"run/hunters/Battleship", 6, 20000}};
    for (const auto& [name, levelRequirement, score] : hunters) {
        SCOPED_TRACE(name);
        const Template hunter = NamedTemplate(name);
        ASSERT_TRUE(hunter);
        // The prototype is read directly, so no boat has to be put into the scene for these
        // checks.
        const SceneObject& boat = hunter.Prototype();
        ASSERT_TRUE(boat.Find<ObjectID>());
        const PickUp& pickup = boat.Get<PickUp>();
        EXPECT_EQ(pickup.pickupType, PickupType::Hunter);
        EXPECT_EQ(pickup.levelRequirement, levelRequirement);
        EXPECT_EQ(pickup.score, score);
        EXPECT_GT(pickup.startingHealth, 0);
        EXPECT_EQ(boat.Layer(), RunLayers::hurtBox);

        const Enemy& enemy = boat.Get<Enemy>();
        // Asserted rather than expected, because the lines below follow these handles.
        ASSERT_TRUE(enemy.agent && enemy.radar && enemy.skinRefs && enemy.skinRefs->hitbox);
        EXPECT_EQ(enemy.skinRefs->hitbox->Object().tag, "HitBox");
        EXPECT_EQ(enemy.skinRefs->hitbox->Object().Layer(), RunLayers::hitBox);
        EXPECT_EQ(enemy.radar->Object().Layer(), RunLayers::radar);
        EXPECT_EQ(enemy.safetyBehaviour, AiState::Wander);
        // An empty list would let the loop below pass without checking a single cannon.
        ASSERT_FALSE(enemy.cannons.empty());
        for (const Handle<Cannon>& cannon : enemy.cannons) {
            const Bullet* shot = cannon->bulletTemplate.Prototype().Find<Bullet>();
            ASSERT_TRUE(shot);
            EXPECT_EQ(cannon->bulletTemplate.Prototype().Layer(), RunLayers::bullet);
            EXPECT_GT(cannon->fireRate, 0);
        }
        // The hull lies inside the hurt box, so the shark's bite reaches the boat first.
        const Bounds hull = enemy.skinRefs->hitbox->WorldBounds();
        const Bounds hurt = pickup.hurtBoxCol->WorldBounds();
        // Compares the far ends along z and x, where equal extents still pass.
        EXPECT_LE(hull.Max().z, hurt.Max().z);
        EXPECT_LE(hull.Max().x, hurt.Max().x);
    }
}

TEST_F(HunterTemplatesTest, ShotsAndEffectsAreReadyForTheirPools) {
    const Template straight = NamedTemplate("run/bullets/StraightShot");
    const Template homing = NamedTemplate("run/bullets/HomingShot");
    ASSERT_TRUE(straight && homing);
    EXPECT_EQ(straight.Prototype().Get<Bullet>().moveType, ProjectileMoveType::Projectile);
    EXPECT_EQ(homing.Prototype().Get<Bullet>().moveType, ProjectileMoveType::Homing);
    const Bullet& shot = straight.Prototype().Get<Bullet>();
    ASSERT_TRUE(shot.trail);
    // The source has to be the shot's own root, as the trail is moved by this constraint and would
    // otherwise follow something else or stay behind.
    EXPECT_EQ(shot.trail->Get<PositionConstraint>().source.Get(), &straight.Prototype());
    for (const char* effect : {"run/effects/Muzzle", "run/effects/Hit"}) {
        SCOPED_TRACE(effect);
        const Template made = NamedTemplate(effect);
        ASSERT_TRUE(made);
        EXPECT_TRUE(made.Prototype().Find<ObjectID>());
        EXPECT_TRUE(made.Prototype().Find<DisableTimed>()) << "pooled effects hide, and are never destroyed";
    }
    EXPECT_FALSE(NamedTemplate("run/hunters/Submarine"));
}

TEST_F(HunterTemplatesTest, AFishingBoatOnTheWaterShootsTheSharkThatComesNear) {
    Physics::SetLayerTable(RunLayers::Table());
    // The hunters need water to drive on, so it is laid before the boat is warped onto it.
    Water({{{0, 0, 0}, {400, 0, 400}}});
    const auto named = [](const char* name) { return std::pair<std::string, Template>(name, NamedTemplate(name)); };
    // The names in the three lists are the keys of the templates given here, so a name has to be
    // spelled the same in both places.
    UsePools({named("run/hunters/FishingBoat"), named("run/bullets/StraightShot"), named("run/bullets/HomingShot"),
              named("run/effects/Muzzle"), named("run/effects/Hit")},
             {.initialPickups = 1,
              .initialBullets = 2,
              .initialDeathVFXs = 1,
              .pickupList = {"run/hunters/FishingBoat"},
              .bulletList = {"run/bullets/StraightShot", "run/bullets/HomingShot"},
              .deathVFXList = {"run/effects/Muzzle", "run/effects/Hit"}});
    // One initial pickup and one name in the pickup list mean that the front of the pool is the
    // fishing boat.
    SceneObject& boat = *PoolManager::Pools()->PickupPool.GetEntirePool().front();
    boat.SetActive(true);
    boat.Get<NavigationAgent>().Warp({0, 0, 0});

    // Made far from the boat and brought to 25 units from it only after its layer and hit box are
    // in place, so that the encounter starts with a complete shark.
    Player& shark = Shark(2, {150, 0, 0});
    shark.Object().SetLayer(RunLayers::player);
    SceneObject& skin = shark.Object().AddChild("skin");
    skin.SetLayer(RunLayers::sharkHitBox);
    skin.Add<SphereCollider>(3.0f).isTrigger = true;
    shark.Object().SetPosition(boat.Position() + Vec3{25, 0, 0});
    // Lost health proves the whole chain at once: the boat noticed the shark, a cannon fired, and
    // the shot reached its target. It has to happen within 5 seconds.
    ASSERT_TRUE(RunUntil([&] { return shark.currentHealth < sharkHealth; }, 5));
    EXPECT_EQ(boat.Get<Enemy>().currentBehaviour, AiState::Pursue);
    EXPECT_TRUE(OnWater(boat.Position()));

    // Gives the effects of the fight time to run out before the pool is examined.
    RunFor(3);
    int hidden = 0;
    for (const Handle<SceneObject>& effect : PoolManager::Pools()->DeathVFXPool.GetEntirePool()) {
        // An effect that retires by hiding keeps its handle valid and can be used again, while a
        // destroyed one would leave an empty handle in the pool.
        ASSERT_TRUE(effect) << "an effect was destroyed";
        hidden += !effect->IsActive();
    }
    EXPECT_GT(hidden, 0);
}

} // namespace
