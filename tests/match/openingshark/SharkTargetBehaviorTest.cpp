/*
 * Runs the opening shark on a real host, and in one case with a guest, and checks its placement,
 * its swimming and which hits cost it health. The fixture registers a cut-down shark template,
 * then makes sharks, shooters and bullets on request. Tests hand a bullet's collider straight to
 * the shark instead of waiting for physics, so a hit happens exactly when it is called. A room has
 * to be started before anything is made, because sharks and shooters are created by the host.
 */
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/AvatarRoom.h"
#include "match/weapons/Projectile.h"
#include "platform/physics/Collider.h"

namespace {

class OpeningShark : public AvatarRoom {
protected:
    // Registered in the constructor, so the template is there before a test starts a room and asks
    // the host for a shark.
    OpeningShark() {
        NetTemplates::Add(NetTemplateIds::SharkTarget, Template("SharkTarget", [](SceneObject& object) {
                              object.Add<NetEntity>().stateType = &TypeFactory<SharkState>::Instance();
                              auto& shark = object.Add<SharkTargetBehavior>();
                              shark.sharkCollider = object.AddChild("body").Add<BoxCollider>();
                              shark.config.gameData.Match.shark.baseSpeed = 60;
                          }));
    }

    // Placed, and attached when `settle` lets a step pass.
    SharkTargetBehavior& MakeShark(SharkScenario scenario, bool settle = true) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::SharkTarget);
        auto& shark = entity.Object().Get<SharkTargetBehavior>();
        // Comes before the step, so the shark attaches with its scenario known. The placement test
        // reads the position without that step.
        shark.SetScenario(scenario);
        if (settle)
            Step(1);
        return shark;
    }

    // A bot that can move, unless the case says otherwise.
    PlayerBehavior& Shooter() {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
        Step(1);
        // Written after the step, so nothing the avatar does while attaching can undo it.
        entity.StateAs<PlayerState>().CanMove = true;
        return Avatar(entity);
    }

    // A bare object with no flight or physics behind it. The owner is what ties the hit to a
    // shooter, and so to that shooter's state.
    static Collider& Bullet(PlayerBehavior& shooter) {
        SceneObject& bullet = SceneObject::Create("Bullet");
        bullet.Add<Projectile>().owner = shooter.Entity();
        return bullet.Add<SphereCollider>();
    }
};

} // namespace

TEST_F(OpeningShark, TwoCountedHitsTakeItOffTheStage) {
    StartAlone();
    SharkTargetBehavior& shark = MakeShark(SharkScenario::NormalPlay);
    ASSERT_EQ(shark.State().Health, 2);
    PlayerBehavior& first = Shooter();
    PlayerBehavior& second = Shooter();

    // The handle turns false once the object is destroyed, so it can be tested afterwards where a
    // plain reference could not.
    Handle<SceneObject> bullet = &Bullet(first).Object();
    shark.OnHit(bullet->Get<Collider>());
    Step(1);
    EXPECT_EQ(shark.State().Health, 1);
    EXPECT_FALSE(bullet);
    EXPECT_TRUE(shark.Object().IsActive());

    shark.OnHit(Bullet(second));
    Step(1);
    EXPECT_EQ(shark.State().Health, 0);
    EXPECT_FALSE(shark.Object().IsActive());
    EXPECT_FALSE(shark.sharkCollider->IsEnabled());
}

// One hit that must leave the shark at full health, with the state of the shooter and whether the
// bullet is used up.
struct UncountedHit {
    const char* name;
    SharkScenario scenario;
    bool canMove, isDisabled, hasProjectile;
    bool bulletSpent; // Destroyed on the shark, with its effect.
};

class OpeningSharkMisses : public OpeningShark, public testing::WithParamInterface<UncountedHit> {};

TEST_P(OpeningSharkMisses, LeavesItsHealth) {
    const UncountedHit& hit = GetParam();
    StartAlone();
    SharkTargetBehavior& shark = MakeShark(hit.scenario);
    PlayerBehavior& shooter = Shooter();
    // Replaces the CanMove that Shooter has just set to true.
    shooter.State().CanMove = hit.canMove;
    shooter.State().PlayerInfo.IsDisabled = hit.isDisabled;
    // Without a projectile it stands for an avatar's body that swims into the shark.
    Collider& collider = hit.hasProjectile ? Bullet(shooter) : SceneObject::Create("Hull").Add<SphereCollider>();
    Handle<SceneObject> bullet = &collider.Object();

    // Hits twice without a step between. Two counted hits would take the shark from 2 to 0, so a
    // single one slipping through shows as well.
    shark.OnHit(collider);
    shark.OnHit(collider);
    Step(1);
    EXPECT_EQ(shark.State().Health, 2);
    EXPECT_TRUE(shark.Object().IsActive());
    // Also covers the case without a projectile, where the hull must survive touching the shark.
    EXPECT_EQ(!bullet, hit.bulletSpent);
}

// Each row differs from a counted hit in one respect only: the scenario, the disabled flag,
// CanMove or the projectile. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningSharkMisses,
    testing::Values(UncountedHit{"BotInTheFirstFive", SharkScenario::firstFive, true, false, true, true},
                    UncountedHit{"ShooterWaitingToRespawn", SharkScenario::NormalPlay, true, true, true, false},
                    UncountedHit{"ShooterBeforeTheStart", SharkScenario::NormalPlay, false, false, true, true},
                    UncountedHit{"NoProjectile", SharkScenario::NormalPlay, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpeningShark, IsPlacedByScenarioFacingAlongX) {
    StartAlone();
    // Not settled, so the shark is read where it was placed, before it can swim off.
    SharkTargetBehavior& opening = MakeShark(SharkScenario::firstFive, false);
    EXPECT_EQ(opening.Object().Position(), (Vec3{0, 0, 350}));
    EXPECT_TRUE(opening.ignoreBots);
    EXPECT_NEAR(Angle(opening.Object().Forward(), Vec3::right), 0, 0.5f);

    SharkTargetBehavior& later = MakeShark(SharkScenario::NormalPlay, false);
    const Vec3 at = later.Object().Position();
    EXPECT_FALSE(later.ignoreBots);
    // Both axes are whole numbers from -400 up to but not including 400. The exact spot is not
    // fixed, so only its range is checked.
    for (float axis : {at.x, at.z}) {
        EXPECT_GE(axis, -400);
        EXPECT_LT(axis, 400);
        EXPECT_EQ(axis, std::round(axis));
    }
}

TEST_F(OpeningShark, CirclesAtItsConfiguredSpeed) {
    StartAlone();
    SharkTargetBehavior& shark = MakeShark(SharkScenario::firstFive);
    EXPECT_EQ(shark.movControls.currSpeed, 60);
    const Vec3 heading = shark.Object().Forward();
    const Vec3 start = shark.Object().Position();

    // One second of steps, so the angle turned is also the turning rate in degrees per second.
    Step(Time::TargetFrameRate());
    EXPECT_NEAR(Angle(heading, shark.Object().Forward()), 65, 1.5f);
    EXPECT_EQ(shark.Object().Position().y, 0);
    // A chord of a 65 degree arc of 60 units.
    const float radius = 60 / Radians(65);
    // The radius is 60 / 1.134 = 52.9, which makes the chord about 56.8, a little under the 60
    // units swum.
    EXPECT_NEAR(Distance(start, shark.Object().Position()), 2 * radius * std::sin(Radians(32.5f)), 1.5f);
    EXPECT_EQ(shark.State().XDIR, 0.25f);
}

TEST_F(OpeningShark, AGuestsCopyLeavesWhenTheLethalHitArrives) {
    // A fatal failure inside Open only leaves Open, and this wrapper makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(Open(1));
    SharkTargetBehavior& shark = MakeShark(SharkScenario::NormalPlay);
    ASSERT_TRUE(RunUntil([&] { return CopyOn(Guest(), shark.Entity()) != nullptr; }));
    SceneObject& copy = CopyOn(Guest(), shark.Entity())->Object();
    PlayerBehavior& shooter = Shooter();

    // Two bullets from one shooter in the same step both count, and the host's shark is inactive
    // at once, before any further step.
    shark.OnHit(Bullet(shooter));
    shark.OnHit(Bullet(shooter));
    ASSERT_FALSE(shark.Object().IsActive());
    // The guest learns of it later, so this polls. The copy is switched off, not destroyed, which
    // keeps the reference usable.
    EXPECT_TRUE(RunUntil([&] { return !copy.IsActive(); }));
}
