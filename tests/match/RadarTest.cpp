/*
 * Checks an avatar's gun on a host, alone or with a guest: which target the radar holds, when and
 * from which muzzle it fires, what damage and speed a bullet gets, and which hits count. The tests
 * hand contacts to the radar by calling its trigger methods, step the session and collect the
 * projectiles that have appeared. Automatic fire follows the target that the radar holds, whereas
 * a heavy shot needs the target of the HUD pointer, which is reached through the static
 * GameLogic::sceneRefs.
 */
#include "content/templates/MatchLayers.h"
#include "content/templates/Weapons.h"
#include "match/AvatarRoom.h"
#include "match/SceneReferences.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/weapons/Projectile.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <set>

namespace {

// Avatars with the game's own gun, on boat rows whose damages and bullet speeds tell them apart.
class Guns : public AvatarRoom {
protected:
    Guns() {
        // Only what the game lets meet: the tests hand the sensors their contacts themselves.
        Physics::SetLayerTable(MatchLayers::Table());
        // The index of a row is the boat level: a boat at level 2 fires with damage 9 and speed
        // 160.
        growth.boatGrowth = {{.score = 40, .damage = 5, .bulletSpeed = 140},
                             {.score = 120, .damage = 7, .bulletSpeed = 150},
                             {.score = 250, .damage = 9, .bulletSpeed = 160}};
    }

    // Dresses the copy of one device only. With a guest in the room, each copy that is to fire
    // must be armed separately.
    PlayerBehavior& Armed(NetEntity& entity) {
        PlayerBehavior& avatar = Avatar(entity);
        avatar.growingData = growth;
        Weapons::DressGun(*avatar.radar);
        return avatar;
    }

    // A boat on the host that may move, at `level`, at `position`.
    PlayerBehavior& Boat(int level, Vec3 position = {}, bool hostSteers = false) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
        if (hostSteers)
            entity.TakeControl();
        // This tick lets the new avatar start before its state is written and its gun is dressed.
        Step(1);
        PlayerState& state = entity.StateAs<PlayerState>();
        state.CanMove = true;
        state.PlayerInfo.BoatLevel = level;
        entity.Object().SetPosition(position);
        return Armed(entity);
    }

    // Mordax, with a body for bullets and radars to meet.
    PlayerBehavior& Mordax(Vec3 position) {
        // Starts as a level 0 boat, so it may move and carries a gun like the others; the flag
        // then turns it into Mordax.
        PlayerBehavior& mordax = Boat(0, position);
        mordax.State().PlayerInfo.IsShark = true;
        mordax.shark->Add<SphereCollider>(4).isTrigger = true;
        return mordax;
    }

    // Looks up the collider that Mordax() adds to the shark model, so it is meant for avatars made
    // there.
    static Collider& Body(PlayerBehavior& avatar) { return avatar.shark->Get<Collider>(); }

    // A pointer as the HUD's, tracking `target`; it stays asleep, since only its target is read.
    void PointAt(SceneObject* target) {
        SceneObject& hud = SceneObject::Create("Hud");
        // Switched off before the pointer is added, so that the new component does not wake.
        hud.SetActive(false);
        auto& pointer = hud.Add<UIGuidingArrow>();
        // A null target gives a pointer that points at nothing, which is a different case from a
        // scene without a pointer.
        pointer.SetTarget(target);
        auto& refs = SceneObject::Create("SceneReferences").Add<SceneReferences>();
        refs.offScreenPointer = pointer;
        GameLogic::sceneRefs = refs;
    }

    // Projectiles that have appeared since the last call.
    std::vector<Projectile*> NewShots() {
        // Inserting into the set succeeds only for a handle that it does not hold yet, so a shot
        // is returned once. Calling this after each step therefore tells which step fired the
        // shot.
        std::vector<Projectile*> fresh;
        for (Projectile* shot : Scenes::FindAll<Projectile>())
            if (seen.insert(Handle<Projectile>(shot)).second)
                fresh.push_back(shot);
        return fresh;
    }

    // The muzzle nearest to where a fresh shot stands.
    static int MuzzleOf(const Radar& radar, const Projectile& shot) {
        // Needs at least one muzzle; on a tie the lower index stays. Ask in the step in which the
        // shot appears, since a bullet that has flown on may be nearer to another muzzle.
        int nearest = 0;
        for (int i = 1; i < static_cast<int>(radar.shootPoints.size()); ++i)
            if (Distance(radar.shootPoints[i]->Position(), shot.Object().Position()) <
                Distance(radar.shootPoints[nearest]->Position(), shot.Object().Position()))
                nearest = i;
        return nearest;
    }

    GrowingThresholds growth;
    std::set<Handle<Projectile>> seen;
};

TEST_F(Guns, FireAtMordaxInRangeWithTheRowsDamageAndSpeed) {
    StartAlone();
    PlayerBehavior& boat = Boat(2);
    // This is 50 units away (30, 40, 50) and well off the boat's heading, so a bullet that merely
    // flew straight ahead would fail the direction check below.
    PlayerBehavior& mordax = Mordax({30, 0, 40});
    Step(1);
    EXPECT_TRUE(NewShots().empty()); // Nothing in range, nothing fired.

    boat.radar->OnTriggerBegin(Body(mordax));
    EXPECT_EQ(boat.radar->enemyShark.Get(), &mordax.Object());
    ASSERT_TRUE(RunUntil([&] { return !Scenes::FindAll<Projectile>().empty(); }, 0.2));
    std::vector<Projectile*> shots = NewShots();
    ASSERT_EQ(shots.size(), 1u);
    Projectile& shot = *shots.front();
    const Vec3 muzzle = shot.Object().Position();
    // Both vectors have length 1, so a dot product of 1 means the same direction. It is measured
    // from the muzzle, which need not stand at the boat's centre.
    EXPECT_NEAR(Dot(shot.Object().Forward(), (mordax.Object().Position() - muzzle).Normalized()), 1, 1e-4f);

    Step(1);
    EXPECT_EQ(shot.owner.Get(), &boat.Entity());
    EXPECT_EQ(shot.damage, 9);
    EXPECT_EQ(shot.speed, 160);
    EXPECT_FALSE(shot.isSkillBullet);
    // One step of flight: at 60 frames a second, for example, 160 / 60 = 2.67 units.
    EXPECT_NEAR(Distance(shot.Object().Position(), muzzle), 160.0f / static_cast<float>(Time::TargetFrameRate()),
                1e-3f);

    // A bullet does not outlive its flight.
    RunFor(Projectile::lifetime);
    // The radar still holds its target and may have fired again, so only this bullet is looked
    // for. Its address is compared and nothing is read through it.
    EXPECT_TRUE(std::ranges::none_of(Scenes::FindAll<Projectile>(), [&](Projectile* p) { return p == &shot; }));
}

// One gun and the shots expected of it. Where evo and laterEvo are equal, the gun keeps its stage
// throughout.
struct Cadence {
    const char* name;
    int evo;
    int laterEvo; // The gun's stage from the second shot on.
    std::vector<int> muzzles;
    double interval; // Seconds between shots of the later gun, before the extra frame.
};

class GunCadence : public Guns, public testing::WithParamInterface<Cadence> {};

TEST_P(GunCadence, FiresFromItsMuzzlesAtItsRate) {
    const Cadence& gun = GetParam();
    StartAlone();
    PlayerBehavior& boat = Boat(0);
    PlayerBehavior& mordax = Mordax({0, 0, 40});
    boat.radar->evo = gun.evo;
    boat.radar->OnTriggerBegin(Body(mordax));

    std::vector<int> muzzles, steps;
    // Stops at the expected number of shots or after 400 steps, so a gun that stays silent fails
    // the comparison below and does not hang the test.
    for (int step = 0; muzzles.size() < gun.muzzles.size() && step < 400; ++step) {
        Step(1);
        for (Projectile* shot : NewShots()) {
            muzzles.push_back(MuzzleOf(*boat.radar, *shot));
            steps.push_back(step);
            // Changed only after the shot has left, when the wait for the next one already belongs
            // to the old stage.
            boat.radar->evo = gun.laterEvo;
        }
    }
    EXPECT_EQ(muzzles, gun.muzzles);
    // For the third stage at 60 frames a second this is round(20) + 1 = 21 steps, and the check
    // accepts 20 to 22. If the stage changed, the first gap is the old gun's, so the comparison
    // starts with the gap before the third shot.
    const int expected = static_cast<int>(std::round(gun.interval * Time::TargetFrameRate())) + 1;
    // The wait that follows a shot is the one of the gun that fired it.
    for (size_t i = gun.evo == gun.laterEvo ? 1 : 2; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i] - steps[i - 1], expected, 1) << "shot " << i;
}

// In the last case the first shot is fired at stage 2 and the rest at stage 3. The rate becomes
// that of stage 3, yet the later shots are still expected from muzzle 2, not from muzzle 1 as with
// a gun that began at stage 3.
INSTANTIATE_TEST_SUITE_P(Stages, GunCadence,
                         testing::Values(Cadence{"First", 1, 1, {0, 0, 0}, 1.0},
                                         Cadence{"Second", 2, 2, {0, 2, 2, 2}, 0.5},
                                         Cadence{"Third", 3, 3, {0, 1, 1, 1}, 1.0 / 3},
                                         Cadence{"SecondGrowingIntoThird", 2, 3, {0, 2, 2}, 1.0 / 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guns, TheHeavyShotGrowsWithTheShootersLevel) {
    StartAlone();
    PlayerBehavior& boat = Boat(2, {}, true);
    PlayerBehavior& mordax = Mordax({0, 0, 40});
    // The radar is handed no contact here, so no ordinary bullet is expected beside the heavy one.
    PointAt(&mordax.Object());

    boat.HeavyShot();
    ASSERT_TRUE(RunUntil([&] { return !Scenes::FindAll<Projectile>().empty(); }, 0.2));
    std::vector<Projectile*> shots = NewShots();
    ASSERT_EQ(shots.size(), 1u);
    Step(1);
    EXPECT_TRUE(shots.front()->isSkillBullet);
    // Level 2 is the third level counting from 0, and the shot does three times the basic damage.
    EXPECT_EQ(shots.front()->damage, Weapons::heavyShotDamage * 3);
    EXPECT_EQ(shots.front()->speed, 160);
}

TEST_F(Guns, NoHeavyShotWithoutATargetOrAFitBoat) {
    StartAlone();
    PlayerBehavior& boat = Boat(1);
    PlayerBehavior& mordax = Mordax({0, 0, 40});
    // A reference into the live state, so each flag written below already counts in the next call.
    PlayerInfo& info = boat.State().PlayerInfo;

    EXPECT_FALSE(boat.radar->HeavyShot()); // No pointer in the scene.
    PointAt(nullptr);
    EXPECT_FALSE(boat.radar->HeavyShot());
    PointAt(&mordax.Object());
    info.IsDisabled = true;
    EXPECT_FALSE(boat.radar->HeavyShot());
    info.IsDisabled = false;
    info.IsShark = true;
    EXPECT_FALSE(boat.radar->HeavyShot()); // Mordax has no heavy shot.
    // One look covers the four refusals above: no step was taken in between, so a stray shot would
    // still be there.
    EXPECT_TRUE(NewShots().empty());

    // With each obstacle removed the same boat fires, which shows that the refusals came from
    // those conditions and not from the set-up.
    info.IsShark = false;
    EXPECT_TRUE(boat.radar->HeavyShot());
    EXPECT_EQ(NewShots().size(), 1u);
}

TEST_F(Guns, EveryDeviceFiresTheHeavyShotOfTheGunThatItsSenderSteers) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    PlayerBehavior& hostBoat = Boat(0);
    NetEntity& entity = GuestAvatar();
    Armed(entity);
    PlayerBehavior& guestBoat = Armed(*AvatarRoom::CopyOn(Guest(), entity));
    NetEntity* hostBoatOnGuest = AvatarRoom::CopyOn(Guest(), hostBoat.Entity());
    ASSERT_NE(hostBoatOnGuest, nullptr);
    // Both boats are now armed on both devices, so a shot that must not happen cannot be missing
    // merely for want of a gun.
    Armed(*hostBoatOnGuest);
    PointAt(&SceneObject::Create("Target"));

    // A shot that names somebody else's boat as its shooter fires nothing anywhere.
    auto& forged = Guest().CreateEvent<HeavyShotEvent>(&guestBoat.Entity(), EventTargets::Everyone);
    forged.Shooter = hostBoatOnGuest;
    forged.Send();
    RunFor(0.5);
    EXPECT_TRUE(NewShots().empty());
    // Nor does a boat that may not move yet.
    guestBoat.HeavyShot();
    RunFor(0.5);
    EXPECT_TRUE(NewShots().empty());

    entity.StateAs<PlayerState>().CanMove = true;
    // CanMove is written on the host and reaches the guest's copy later; asking before that would
    // repeat the refused case.
    ASSERT_TRUE(RunUntil([&] { return guestBoat.State().CanMove.Get(); }));
    guestBoat.HeavyShot();
    RunFor(0.5);
    std::vector<const NetEntity*> owners;
    for (Projectile* shot : NewShots())
        owners.push_back(shot->owner.Get());
    // One shot on each device: the host's belongs to its own entity and the guest's to its copy.
    // The order in which the scene lists them does not matter.
    EXPECT_THAT(owners, testing::UnorderedElementsAre(&entity, &guestBoat.Entity()));
}

// An avatar that is hit, and whether the hit must count. With ownShooter the bullet meets the boat
// that fired it.
struct Target {
    const char* name;
    bool isShark, isDisabled, ownShooter;
    bool counts;
};

class HitsThatCount : public Guns, public testing::WithParamInterface<Target> {};

TEST_P(HitsThatCount, OnlyOnTheLivingMordaxOfAnotherBoat) {
    const Target& target = GetParam();
    StartAlone();
    PlayerBehavior& shooter = Boat(1);
    PlayerBehavior& other = Boat(1);
    // In the ownShooter case the shooter itself becomes a living Mordax, so ownership is the one
    // reason left to refuse the hit.
    PlayerBehavior& hit = target.ownShooter ? shooter : other;
    hit.State().PlayerInfo.IsShark = target.isShark;
    hit.State().PlayerInfo.IsDisabled = target.isDisabled;

    SceneObject& bullet = Weapons::Bullet().Instantiate();
    // The rule is asked directly on a bullet made from the template, so no flight or collision is
    // needed.
    Projectile& shot = bullet.Get<Projectile>();
    shot.owner = shooter.Entity();
    EXPECT_EQ(shot.CountsOn(hit), target.counts);
}

INSTANTIATE_TEST_SUITE_P(Targets, HitsThatCount,
                         testing::Values(Target{"LivingMordax", true, false, false, true},
                                         Target{"MordaxKnockedOut", true, true, false, false},
                                         Target{"ABoat", false, false, false, false},
                                         Target{"TheShooterTurnedMordax", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guns, TheSensorAimsAtMordaxUntilTheLastAvatarLeaves) {
    StartAlone();
    PlayerBehavior& boat = Boat(0);
    PlayerBehavior& other = Boat(0, {10, 0, 0});
    PlayerBehavior& mordax = Mordax({0, 0, 40});
    Collider& otherHull = other.ships->Add<SphereCollider>(9);
    Radar& radar = *boat.radar;

    // This hull stays in range until the last contact of the test, so the radar is not empty when
    // Mordax leaves.
    radar.OnTriggerBegin(otherHull);
    EXPECT_FALSE(radar.enemyShark); // A boat is no target.
    radar.OnTriggerBegin(Body(mordax));
    EXPECT_EQ(radar.enemyShark.Get(), &mordax.Object());
    // The target itself leaves, so it is dropped although another avatar is still in range.
    radar.OnTriggerEnd(Body(mordax));
    EXPECT_FALSE(radar.enemyShark);
    radar.OnTriggerBegin(Body(mordax));

    // After a respawn the gun finds the Mordax that is still in range.
    radar.enemyShark = nullptr;
    radar.CheckEntitiesInBounds();
    EXPECT_EQ(radar.enemyShark.Get(), &mordax.Object());

    // The opening shark is a target too, but the sensor lets go of it with its last avatar.
    SceneObject& opening = SceneObject::Create("OpeningShark");
    opening.SetActive(false);
    opening.Add<SharkTargetBehavior>();
    Collider& openingBody = opening.Add<BoxCollider>();
    radar.OnTriggerBegin(openingBody);
    EXPECT_EQ(radar.enemyShark.Get(), &opening);
    // Mordax is no longer the target and the other boat remains in range, so the opening shark is
    // kept.
    radar.OnTriggerEnd(Body(mordax));
    EXPECT_EQ(radar.enemyShark.Get(), &opening);
    // Now no avatar is left and the target goes, even though the opening shark's own contact never
    // ended.
    radar.OnTriggerEnd(otherHull);
    EXPECT_FALSE(radar.enemyShark);
}

} // namespace
