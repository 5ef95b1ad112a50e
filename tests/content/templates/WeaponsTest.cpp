/*
 * Exercises the weapon templates by their results in a scene. Effects are instantiated and watched
 * through handles until they are gone, and a dressed radar is checked by reading the projectiles
 * on its templates' prototypes, with no shot fired. The photo test builds a sea with a boat, a
 * shark and shots in flight, captures a picture, and compares the pixel under each shot with the
 * colours expected there.
 */
#include "content/templates/Weapons.h"
#include "content/templates/SkinTemplates.h"
#include "match/Radar.h"
#include "match/weapons/Projectile.h"
#include "platform/render/Lighting.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Water.h"
#include "platform/scene/Scenes.h"

#include <fmt/format.h>

namespace {

class WeaponsTest : public EngineTest {};

TEST_F(WeaponsTest, EffectsRetireByThemselves) {
    const std::vector<Template> effects{Weapons::MuzzleFlash(), Weapons::BulletHit(), Weapons::HeavyHit(),
                                        Weapons::SharkDeath(), Weapons::BoatDeath()};
    std::vector<Handle<SceneObject>> made;
    for (const Template& effect : effects)
        made.emplace_back(effect.Instantiate({0, 1, 0}));
    // This sets the longest life an effect may have: a handle reads false once its object is
    // destroyed, so one that lasts beyond 2.5 s fails.
    RunFor(2.5);
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_FALSE(made[i]) << effects[i].Name();
}

TEST_F(WeaponsTest, AGunGetsThreeMuzzlesWithABulletEachAndTheHeavyShot) {
    SceneObject& sensor = SceneObject::Create("radar");
    Radar& radar = sensor.Add<Radar>();
    Weapons::DressGun(radar);
    ASSERT_EQ(radar.shootPoints.size(), 3u);
    // Asserted because the loop below would pass on an empty list without checking anything.
    ASSERT_EQ(radar.bullet.size(), 3u);
    for (const Template& bullet : radar.bullet) {
        const Projectile& shot = bullet.Prototype().Get<Projectile>();
        EXPECT_FALSE(shot.isSkillBullet);
        EXPECT_TRUE(shot.onHitVFX);
    }
    const Projectile& heavy = radar.heavyBullet.Prototype().Get<Projectile>();
    EXPECT_TRUE(heavy.isSkillBullet);
    EXPECT_EQ(heavy.damage, Weapons::heavyShotDamage);
    EXPECT_TRUE(radar.heavyMuzzleFireVFX);
}

// The shots as the match camera sees them. Set MORDAX_MODEL_SHOTS to a folder to keep the picture.
class WeaponPhotos : public RenderTest {};

TEST_F(WeaponPhotos, BulletsStandOutOverTheSea) {
    SceneObject& sea = SceneObject::Create("sea");
    sea.Add<Water>();
    sea.Add<Lighting>();
    AddCamera();
    SkinTemplates::Named("models/boats/RedFishingBoat").Instantiate({-10, 0, -5});
    SkinTemplates::Named("models/sharks/Mordax").Instantiate({10, 0, 40}).SetLocalScale(20);

    // Shots on their way from the boat toward the shark, and one that has just struck.
    const auto fly = [](const Template& shell, Vec3 from) {
        // Raw pointers to the projectiles are handed back, so the shots must still exist when
        // their positions are read after the capture.
        SceneObject& shot = shell.Instantiate(from);
        shot.LookAt({10, 1.5f, 40});
        return &shot.Get<Projectile>();
    };
    std::vector<Projectile*> shots{fly(Weapons::Bullet(), {-8, 1.5f, 2}), fly(Weapons::HeavyBullet(), {-4, 1.5f, 6})};
    Step();
    // Taken as units a second at 60 steps a second, 140 moves a shot 21 units in the nine steps
    // left. The first has about 42 to go to its target and the heavy one about 37, so both are
    // still in the air in the picture.
    for (Projectile* shot : shots)
        shot->speed = 140;
    Step(6);
    Weapons::BulletHit().Instantiate({6, 1.5f, 32});
    Weapons::MuzzleFlash().Instantiate({-10, 1.5f, 2}).SetLocalScale(5); // Under a radar of the first level.
    Step(3);

    const auto picture = renderer->Capture();
    if (const char* folder = std::getenv("MORDAX_MODEL_SHOTS"))
        picture->SavePng(std::filesystem::path(folder) / "weapons.png");
    for (Projectile* shot : shots) {
        // No step may come between the capture and this line, or the position would no longer
        // match the picture.
        const Vec3 screen = Camera::Main()->WorldToScreen(shot->Object().Position());
        const Color seen = picture->At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
        EXPECT_GT(seen.r, 0.85f) << fmt::format("{} {} {}", seen.r, seen.g, seen.b);
        // Brightness alone is not enough: white foam at (1, 1, 1) would pass the check above but
        // fails this one.
        EXPECT_GT(seen.r, seen.b + 0.3f) << "warm against the blue sea";
    }
}

} // namespace
