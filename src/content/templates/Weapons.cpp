/*
 * Builds the templates for shots and for the effects of firing, hitting and dying, and fits a
 * radar with muzzles that use them. Each template lives in a static slot that Once fills on the
 * first call, so later calls hand back the same one. A bullet's template captures its slug mesh
 * and its hit effect, so asking for a bullet also makes the matching hit. The effects are put
 * together from shared helpers for sparks, spray and foam, and each ends with Retire, which sets
 * how long it lives.
 */
#include "content/templates/Weapons.h"

#include "content/models/MeshKit.h"
#include "content/sounds/Sounds.h"
#include "content/templates/MatchLayers.h"
#include "core/behaviours/DestroyTimed.h"
#include "match/Radar.h"
#include "match/weapons/Projectile.h"
#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/render/Resources.h"
#include "platform/render/Trail.h"
#include "platform/scene/SceneObject.h"

namespace {

// A bullet's look: a glowing slug with a streak behind it.
struct Shell {
    const char* name;
    float radius;       // Of the slug and of its trigger.
    Color core, streak; // The slug and its trail.
    float streakSeconds;
};

constexpr Shell bulletShell{"Bullet", 1.5f, Color::Hex(0xFFF36B), Color::Hex(0xFFA02E), 0.22f};
constexpr Shell heavyShell{"HeavyBullet", 2.6f, Color::Hex(0xFF4A2E), Color::Hex(0xFFD24A), 0.35f};

// Muzzles on the radar, whose local scale is 5 at the first level: the main one ahead and one on each beam.
constexpr std::array<Vec3, 3> muzzles{{{0, 0.3f, 0.7f}, {-0.3f, 0.3f, 0.25f}, {0.3f, 0.3f, 0.25f}}};

std::shared_ptr<Mesh> SlugMesh(const Shell& shell) {
    // The mesh is shared under the shell's name, so shells that differ in size or colour need
    // different names.
    return Resources::Shared(std::string("weapons/") + shell.name, [&] {
        auto mesh = std::make_shared<Mesh>();
        // Drawn out along its flight, with a white-hot nose.
        AddBall(*mesh, shell.radius, 10, 6, {.color = shell.core, .glow = 255}, {.scale = {0.8f, 0.8f, 1.5f}});
        // The nose has half the slug's radius and sits 1.1 radii ahead. For the 1.5 bullet the
        // body reaches 1.5 * 1.5 = 2.25 forward and the nose 1.65 + 0.75 = 2.4, so its tip just
        // shows.
        AddBall(*mesh, shell.radius * 0.5f, 8, 4, {.color = Color::white, .glow = 255},
                {.position = {0, shell.radius * 0.3f, shell.radius * 1.1f}});
        // Fitted last, so that the bounds take in the nose as well as the body.
        mesh->FitBounds();
        return mesh;
    });
}

void BuildShell(SceneObject& root, const Shell& shell, const std::shared_ptr<Mesh>& slug, const Template& onHit) {
    root.SetLayer(MatchLayers::projectile);
    // The trigger is a plain ball, while the slug is drawn 0.8 as wide and 1.5 as long. The heavy
    // shell's trigger of 2.6 thus reaches past its sides (2.08) but not to its tip (3.9).
    root.Add<SphereCollider>(shell.radius).isTrigger = true;
    root.Add<MeshRenderer>(slug);
    Trail& streak = root.Add<Trail>();
    streak.material = Material::Effect();
    streak.lifetime = shell.streakSeconds;
    streak.startWidth = shell.radius * 1.2f;
    streak.endWidth = 0;
    streak.startColor = shell.streak;
    // Fades to the same colour at zero alpha, so the hue holds while the streak thins out.
    streak.endColor = shell.streak.WithAlpha(0);
    streak.pointSpacing = 1;
    root.Add<Projectile>().onHitVFX = onHit;
}

// The time given must outlast the slowest particles of the effect, or they vanish in mid-air.
// DestroyTimed reads it when it starts, so it is set here, while the object is being built.
void Retire(SceneObject& effect, float seconds) {
    effect.Add<DestroyTimed>().destroyTime = seconds;
}

// Sparks thrown out of a point.
Particles& AddSparks(SceneObject& effect, int count, float speed, float size, std::vector<Color> tints) {
    // Sits on the effect object itself, while spray and ring each go on a child, so one effect can
    // hold all three. The settings below are defaults: a caller may change them through the
    // returned reference, as MuzzleFlash does.
    Particles& sparks = effect.Add<Particles>();
    sparks.material = Material::Effect(Resources::SoftDisc());
    sparks.facing = ParticleSettings::Facing::Motion;
    sparks.burst = count;
    sparks.duration = 0.2f;
    sparks.coneAngle = {0, 80};
    sparks.speed = {speed * 0.5f, speed};
    sparks.drag = 2;
    sparks.lifetime = {0.25f, 0.5f};
    sparks.size = {size * 0.6f, size};
    sparks.endSize = 0.2f;
    sparks.startColor = Color::white;
    sparks.tints = std::move(tints);
    return sparks;
}

// White water thrown up, falling back into the sea.
Particles& AddSpray(SceneObject& effect, int count, float speed, float size) {
    SceneObject& spray = effect.AddChild("spray");
    Particles& drops = spray.Add<Particles>();
    drops.material = Material::Effect(Resources::SoftDisc());
    drops.burst = count;
    drops.duration = 0.3f;
    drops.radius = size * 0.5f;
    drops.coneAngle = {0, 35};
    drops.speed = {speed * 0.6f, speed};
    drops.gravity = 30;
    drops.endsInWater = true;
    drops.lifetime = {0.5f, 0.9f};
    drops.size = {size * 0.5f, size};
    drops.endSize = 0.5f;
    drops.startColor = Color::white;
    drops.tints = {Color::white, Color::Hex(0xCFF4FF)};
    return drops;
}

// A ring of foam spreading on the water.
void AddRing(SceneObject& effect, float size, float seconds) {
    SceneObject& ring = effect.AddChild("ring");
    Particles& foam = ring.Add<Particles>();
    foam.material = Material::Effect(Resources::Ring());
    foam.facing = ParticleSettings::Facing::Up;
    foam.burst = 1;
    foam.speed = {0};
    foam.lifetime = {seconds};
    foam.size = {size};
    // A factor on the starting size, not a size: the shark's ring of 12 spreads to 42.
    foam.endSize = 3.5f;
    foam.startColor = Color::white.WithAlpha(0.9f);
}

// The scale multiplies speeds and sizes but leaves counts and times alone. At 2.2 the sparks fly
// at up to 88 instead of 40 and the ring starts at 8.8 instead of 4, yet both hits are over
// equally soon.
Template Hit(const char* name, float scale) {
    return {name, [scale](SceneObject& root) {
                AddSparks(root, 22, 40 * scale, 2.4f * scale,
                          {Color::Hex(0xFFF36B), Color::Hex(0xFFA02E), Color::white});
                AddSpray(root, 14, 25 * scale, 1.8f * scale);
                AddRing(root, 4 * scale, 0.7f);
                AddSoundOnWake(root, Sound::Hit, Heard::Nearby);
                // Spray is the slowest part: 0.3 seconds of emission and up to 0.9 of life make
                // 1.2.
                Retire(root, 1.2f);
            }};
}

// Each template is made once for a game: its prototype ends with the game.
template <class Make>
Template Once(Resettable<Template>& slot, const Make& make) {
    // The slot's template is tested for being empty, so `make` has to return a filled one, or it
    // would run again on every call.
    if (!*slot)
        slot = make();
    return *slot;
}

} // namespace

Template Weapons::BulletHit() {
    static Resettable<Template> made;
    return Once(made, [] { return Hit("BulletHit", 1); });
}

Template Weapons::HeavyHit() {
    static Resettable<Template> made;
    return Once(made, [] { return Hit("HeavyHit", 2.2f); });
}

Template Weapons::Bullet() {
    static Resettable<Template> made;
    return Once(made, [] {
        auto slug = SlugMesh(bulletShell);
        // Fetched here rather than in the inner function, so that all bullets share one slug and
        // one hit effect. The hit has a slot of its own, so calling Once inside Once does not
        // clash.
        const Template onHit = BulletHit();
        return Template(bulletShell.name,
                        [slug, onHit](SceneObject& root) { BuildShell(root, bulletShell, slug, onHit); });
    });
}

Template Weapons::HeavyBullet() {
    static Resettable<Template> made;
    return Once(made, [] {
        auto slug = SlugMesh(heavyShell);
        const Template onHit = HeavyHit();
        return Template(heavyShell.name, [slug, onHit](SceneObject& root) {
            BuildShell(root, heavyShell, slug, onHit);
            // BuildShell adds the Projectile, so it has to run before this line.
            Projectile& shot = root.Get<Projectile>();
            shot.isSkillBullet = true;
            shot.damage = heavyShotDamage;
            // Embers shed along the way, so that the shot reads as the special one.
            Particles& embers = root.Add<Particles>();
            embers.material = Material::Effect(Resources::SoftDisc(), Blend::Additive);
            // Embers keep coming for the whole flight. At 60 a second, each living 0.45 seconds at
            // most, about 27 are alive at once.
            embers.loops = true;
            embers.rate = 60;
            embers.radius = heavyShell.radius * 0.6f;
            embers.speed = {1, 4};
            embers.lifetime = {0.2f, 0.45f};
            embers.size = {0.8f, 1.6f};
            embers.endSize = 0.1f;
            embers.startColor = Color::white;
            embers.tints = {heavyShell.core, heavyShell.streak};
        });
    });
}

Template Weapons::MuzzleFlash() {
    // Made under the radar, so its sizes are in the radar's units: a fifth of a world unit at the first level.
    static Resettable<Template> made;
    return Once(made, [] {
        return Template("MuzzleFlash", [](SceneObject& root) {
            Particles& flash = AddSparks(root, 16, 6, 0.9f, {Color::Hex(0xFFD24A), Color::Hex(0xFF5A36)});
            flash.direction = Vec3::forward;
            // Narrows the wide 80 degree cone that AddSparks sets to a jet out of the muzzle.
            flash.coneAngle = {0, 25};
            flash.lifetime = {0.12f, 0.3f};
            // On a child of its own, since the root already carries the sparks.
            Particles& smoke = root.AddChild("smoke").Add<Particles>();
            smoke.material = Material::Effect(Resources::SoftDisc());
            smoke.burst = 6;
            smoke.direction = Vec3::forward;
            smoke.speed = {0.5f, 1.5f};
            smoke.drag = 1.5f;
            smoke.lifetime = {0.4f, 0.7f};
            smoke.size = {0.6f, 1};
            smoke.endSize = 2.5f;
            smoke.startColor = Color::Hex(0xE8E2D8).WithAlpha(0.7f);
            // Just longer than the smoke, whose puffs live up to 0.7 seconds.
            Retire(root, 0.8f);
        });
    });
}

Template Weapons::SharkDeath() {
    static Resettable<Template> made;
    return Once(made, [] {
        return Template("SharkDeath", [](SceneObject& root) {
            AddSpray(root, 40, 45, 4);
            AddRing(root, 12, 1.4f);
            AddSparks(root, 24, 50, 3, {Color::Hex(0xFF6B6B), Color::white});
            AddSoundOnWake(root, Sound::SharkDefeat, Heard::Nearby);
            // Outlasts the ring, which at 1.4 seconds is the slowest part here.
            Retire(root, 2);
        });
    });
}

Template Weapons::BoatDeath() {
    static Resettable<Template> made;
    return Once(made, [] {
        return Template("BoatDeath", [](SceneObject& root) {
            AddSpray(root, 24, 30, 2.5f);
            AddRing(root, 7, 1.1f);
            // Planks and paint flying off.
            Particles& debris = root.AddChild("debris").Add<Particles>();
            // Has no material set, unlike the other emitters here, and spins either way by up to
            // 360.
            debris.burst = 14;
            debris.coneAngle = {10, 70};
            debris.speed = {12, 26};
            debris.gravity = 40;
            debris.endsInWater = true;
            debris.lifetime = {0.8f, 1.4f};
            debris.size = {0.8f, 1.6f};
            debris.spin = {-360, 360};
            debris.startColor = Color::white;
            debris.endColor = Color::white;
            debris.tints = {Color::Hex(0x9B6A3C), Color::Hex(0xE8E2D8), Color::Hex(0xD9463B)};
            AddSoundOnWake(root, Sound::Splash, Heard::Nearby);
            Retire(root, 2);
        });
    });
}

void Weapons::DressGun(Radar& radar) {
    SceneObject& sensor = radar.Object();
    // Both lists are emptied and then filled together, so that entry i of one belongs to entry i
    // of the other.
    radar.shootPoints.clear();
    radar.bullet.clear();
    for (size_t i = 0; i < muzzles.size(); ++i) {
        // Positions are local to the radar. At a scale of 5, shootPoint0 lies 3.5 ahead and 1.5
        // up, and the other two 1.25 ahead and 1.5 to either side.
        radar.shootPoints.emplace_back(sensor.AddChild("shootPoint" + std::to_string(i), {.position = muzzles[i]}));
        // Every entry is the same shared template. The list has one per muzzle so that they can be
        // told apart by index.
        radar.bullet.push_back(Bullet());
    }
    radar.heavyBullet = HeavyBullet();
    radar.heavyMuzzleFireVFX = MuzzleFlash();
}
