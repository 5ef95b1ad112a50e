/*
 * Fires cannons at a distant target or at the run's shark and reads the outcome from the run's
 * pools. An active bullet in the bullet pool is a shot in flight, and active effects, told apart
 * by id, show muzzle flashes, hits and timed deaths. The fixture fills the pools with its
 * templates before a gun is spawned, and ShotTimes steps the clock while noting when the number of
 * flying bullets grows. The tests cover timing, restarts, steering, damage and the ways a bullet
 * ends.
 */
#include "mordaxmode/actors/Cannon.h"
#include "mordaxmode/RunStage.h"
#include "mordaxmode/actors/Bullet.h"
#include "mordaxmode/actors/ObjectID.h"

namespace {

// The ObjectID is what ActiveEffects reads, as flashes, hits and timed deaths share one pool.
Template Effect(const std::string& name) {
    return {name, [](SceneObject& root) { root.Add<ObjectID>(); }};
}

Template Shot(const std::string& name, ProjectileMoveType moveType, const Template& onHit,
              const Template& onTimedDeath) {
    // Captured by value, because the template is instantiated long after the parameters are gone.
    return {name, [=](SceneObject& root) {
                root.Add<ObjectID>();
                auto& hitBox = root.Add<SphereCollider>(0.5f);
                hitBox.isTrigger = true;
                Bullet& bullet = root.Add<Bullet>();
                bullet.hitBox = hitBox;
                bullet.moveType = moveType;
                bullet.onHitVFX = onHit;
                bullet.timedDeathVFX = onTimedDeath;
            }};
}

class CannonTest : public RunStage {
protected:
    CannonTest() {
        UsePools({{"Straight", straight}, {"Homing", homing}, {"Hit", hit}, {"Poof", poof}, {"Muzzle", muzzle}},
                 {.bulletList = {"Straight", "Homing"}, .deathVFXList = {"Hit", "Poof", "Muzzle"}});
    }

    Cannon& Gun(const Template& bullet, float fireDelay, float fireRate, float lifeTime = 0, float damage = 5) {
        // A local copy puts the template itself into the lambda; naming the member there would
        // capture `this` instead.
        const Template flash = muzzle;
        return Spawn("Gun",
                     [=](SceneObject& root) {
                         Cannon& cannon = root.Add<Cannon>();
                         cannon.bulletTemplate = bullet;
                         cannon.vfxMuzzleFire = flash;
                         cannon.speed = 30;
                         cannon.damage = damage;
                         cannon.fireDelay = fireDelay;
                         cannon.fireRate = fireRate;
                         cannon.lifeTime = lifeTime;
                         cannon.turnSpeed = 4;
                     })
            .Get<Cannon>();
    }

    // The result follows the order of the pool, not the order of firing, so tests index it when a
    // single bullet is flying.
    static std::vector<Bullet*> Flying() {
        std::vector<Bullet*> flying;
        for (const Handle<Bullet>& bullet : PoolManager::Pools()->BulletPool.GetEntirePool())
            if (bullet && bullet->Object().IsActive())
                flying.push_back(bullet.Get());
        return flying;
    }

    static int ActiveEffects(const std::string& id) {
        int count = 0;
        // Each match adds 1. The checks run left to right, so a handle whose object is gone is not
        // followed.
        for (const Handle<SceneObject>& effect : PoolManager::Pools()->DeathVFXPool.GetEntirePool())
            count += effect && effect->IsActive() && effect->Get<ObjectID>().Id() == id;
        return count;
    }

    // The times of the shots fired within `seconds`, for bullets that live on.
    std::vector<double> ShotTimes(double seconds) {
        std::vector<double> times;
        // Bullets already flying are subtracted. Their number must not fall below this during the
        // count, since the unsigned difference would wrap round and the inner loop would go on
        // adding times.
        const size_t before = Flying().size();
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            Step();
            while (Flying().size() - before > times.size())
                times.push_back(Time::Now());
        }
        return times;
    }

    // The effects are declared before the shots because Shot copies them. Members are ready before
    // the constructor's body runs, so UsePools can take them all.
    Template hit = Effect("Hit"), poof = Effect("Poof"), muzzle = Effect("Muzzle");
    Template straight = Shot("Straight", ProjectileMoveType::Projectile, hit, poof);
    Template homing = Shot("Homing", ProjectileMoveType::Homing, hit, poof);
};

MATCHER_P(NearTimes, expected, "") {
    if (arg.size() != expected.size())
        return false;
    // The sizes match by now, so the index is valid for both lists. The tolerance of 1.5 / 60 =
    // 0.025 s is one and a half steps.
    for (size_t i = 0; i < arg.size(); ++i)
        if (std::abs(arg[i] - expected[i]) > 1.5 / 60)
            return false;
    return true;
}

TEST_F(CannonTest, FiresAfterItsDelayThenAtTheEndOfEachCoolDown) {
    // At speed 30 a bullet covers at most 78 units in the 2.6 s watched, so none arrives and the
    // number in flight can't drop.
    Handle<SceneObject> target = Spawn("Target", [](SceneObject& root) { root.SetPosition({0, 0, 1000}); });
    Cannon& cannon = Gun(straight, 1, 0.5f);
    Step();
    const double start = Time::Now();
    // Starts the routine directly instead of through StartShooting, so the delay and the cool-down
    // are measured alone.
    cannon.shootRoutine = cannon.Start(cannon.Shoot(target));
    const std::vector<double> times = ShotTimes(2.6);
    std::vector<double> fromStart;
    for (double time : times)
        fromStart.push_back(time - start);
    EXPECT_THAT(fromStart, NearTimes(std::vector<double>{1, 1.5, 2, 2.5}));
    EXPECT_EQ(ActiveEffects("Muzzle"), 4) << "a flash at every shot, none given back yet";
}

// The first shot comes at 0.2 s and its cool-down runs to 1.2 s. The restart at about 0.3 s would
// be ready at 0.5 s by its delay alone, but it has to wait for 1.2 s, and the next shot follows at
// 2.2 s. The window closes near 2.3 s, before a third.
TEST_F(CannonTest, ARestartWaitsItsDelayAndThenTheCoolDownThatRanOn) {
    Handle<SceneObject> target = Spawn("Target", [](SceneObject& root) { root.SetPosition({0, 0, 1000}); });
    Cannon& cannon = Gun(straight, 0.2f, 1);
    Step();
    const double start = Time::Now();
    cannon.StartShooting(target);
    EXPECT_THAT(ShotTimes(0.3).size(), 1);
    cannon.StartShooting(target);
    cannon.StartShooting(target); // twice in a row still makes one routine
    const std::vector<double> times = ShotTimes(2);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0] - start, 1.2, 1.5 / 60) << "the cool-down of the first shot, not the new delay, decides";
    EXPECT_NEAR(times[1] - start, 2.2, 1.5 / 60);
}

TEST_F(CannonTest, ACannonBackFromThePoolDuringItsCoolDownFiresAgain) {
    Handle<SceneObject> target = Spawn("Target", [](SceneObject& root) { root.SetPosition({0, 0, 1000}); });
    Cannon& cannon = Gun(straight, 0, 1);
    Step();
    cannon.StartShooting(target);
    ASSERT_EQ(ShotTimes(0.1).size(), 1u);
    cannon.Object().SetActive(false); // its boat goes back to the pool mid cool-down
    Step();
    cannon.Object().SetActive(true);
    cannon.StartShooting(target);
    // The window of 0.2 s is far shorter than the cool-down of 1 s, so a shot here proves that
    // deactivation ended the old cool-down.
    EXPECT_EQ(ShotTimes(0.2).size(), 1u);
}

TEST_F(CannonTest, StraightShotsKeepTheirCourseAndHomingShotsTurnAfterTheShark) {
    for (const bool homes : {false, true}) {
        SCOPED_TRACE(homes ? "homing" : "straight");
        Player& shark = Shark(0, {0, 0, 60});
        // The cool-down of 10 s keeps this to one shot, so Flying()[0] is the bullet under test.
        Cannon& cannon = Gun(homes ? homing : straight, 0, 10);
        Step();
        cannon.StartShooting(shark.Object());
        Step();
        ASSERT_EQ(Flying().size(), 1u);
        Bullet& bullet = *Flying()[0];
        shark.Object().SetPosition({60, 0, 20}); // the shark swerves just after the shot
        RunFor(0.5);
        if (homes)
            EXPECT_GT(bullet.Object().Position().x, 2);
        else
            EXPECT_NEAR(bullet.Object().Position().x, 0, 0.01);
        EXPECT_GT(bullet.Object().Position().z, 5) << "it flew on";
        // Both passes share one scene and one pool, so the gun, the shark and the bullet are
        // cleared for the next pass to count a single bullet again.
        DestroyNow(cannon.Object());
        DestroyNow(shark.Object());
        bullet.Object().SetActive(false);
    }
}

// Damage of 7.9 takes 7 points, so 100 becomes 93. At speed 30 the bullet needs about a third of a
// second for the 10 units, and the cool-down of 10 s prevents a second hit within the second that
// is run.
TEST_F(CannonTest, AHitTakesThePowerTruncatedAndGivesTheBulletBack) {
    Player& shark = Shark(0, {0, 0, 10});
    Cannon& cannon = Gun(straight, 0, 10, 0, 7.9f);
    Step();
    cannon.StartShooting(shark.Object());
    RunFor(1);
    EXPECT_EQ(shark.currentHealth, sharkHealth - 7);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(ActiveEffects("Hit"), 1);
    // A hit shows its own effect and must not also count as a timed death.
    EXPECT_EQ(ActiveEffects("Poof"), 0);
}

TEST_F(CannonTest, ABulletDiesAtTheEndOfItsLifeOrInAWaveAndOtherwiseFliesOn) {
    Handle<SceneObject> target = Spawn("Target", [](SceneObject& root) { root.SetPosition({0, 0, 1000}); });
    Cannon& mortal = Gun(straight, 0, 100, 0.5f);
    Cannon& lasting = Gun(straight, 0, 100, 0);
    lasting.Object().SetPosition({500, 0, 0});
    Step();
    mortal.StartShooting(target);
    lasting.StartShooting(target);
    Step();
    RunFor(0.6);
    ASSERT_EQ(Flying().size(), 1u) << "the shot with a life of 0.5 s is gone";
    EXPECT_EQ(ActiveEffects("Poof"), 1);
    RunFor(5);
    ASSERT_EQ(Flying().size(), 1u) << "a life of 0 has no end";

    const Vec3 at = Flying()[0]->Object().Position();
    // The wave's centre is 30 away with a reach of 20, so the bullet survives; the next wave is 10
    // away and takes it.
    GameEvents::Publish(MordaxModeEvents::TsunamiDistanceCheck{at + Vec3{0, 0, 30}, 20});
    EXPECT_EQ(Flying().size(), 1u) << "out of the wave's reach";
    GameEvents::Publish(MordaxModeEvents::TsunamiDistanceCheck{at + Vec3{0, 0, 10}, 20});
    // No step runs after the event, so the bullet must end while it is being published. It leaves
    // the same effect as old age, which brings the count from 1 to 2.
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(ActiveEffects("Poof"), 2);
}

} // namespace
