/*
 * Builds the run's hunter boats, their shots and the gun effects from constant tables, and hands
 * them out by name. Named looks in a map first and calls Make on a miss. Make picks a builder, and
 * the builders call Named again for what they depend on: a hunter asks for its shots and muzzle
 * effect, a shot for its hit effect. Meshes, materials and graphs are prepared while a template is
 * made; the captured lambda then assembles one object, sizes its colliders and links its
 * components to each other.
 */
#include "content/templates/HunterTemplates.h"

#include "content/models/BoatModels.h"
#include "content/models/MeshKit.h"
#include "content/sounds/Sounds.h"
#include "content/templates/EntityParts.h"
#include "content/templates/NamedTemplates.h"
#include "content/templates/RunLayers.h"
#include "content/templates/StagePickups.h"
#include "meta/challenges/DailyChallengeActor.h"
#include "mordaxmode/actors/Bullet.h"
#include "mordaxmode/actors/Cannon.h"
#include "mordaxmode/actors/Enemy.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/RadarDetector.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Constraints.h"
#include "platform/base/Resettable.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Resources.h"
#include "platform/render/Trail.h"
#include "platform/services/HapticsService.h"
#include "ui/audio/RandomizePitch.h"
#include "ui/match/FollowCam.h"
#include "ui/match/SkinReferences.h"

#include <array>
#include <map>

namespace {

constexpr std::string_view straightShot = "run/bullets/StraightShot";
constexpr std::string_view homingShot = "run/bullets/HomingShot";
constexpr std::string_view muzzleEffect = "run/effects/Muzzle";
constexpr std::string_view hitEffect = "run/effects/Hit";
// Another area's, found by name: a hunter goes down in the splash that every boat of the run makes.
constexpr std::string_view sinkEffect = "run/effects/Splash";

// A shot's look and flight. Both kinds are slower than a shark at the level where their boat turns up, so a turn
// at the right moment dodges them; the homing one turns slowly and burns out.
struct ShotKind {
    std::string_view name;
    ProjectileMoveType moveType;
    // The radius of the trigger sphere; the mesh and the starting width of the streak are worked
    // out from it.
    float radius;
    Color core, streak;
};

constexpr std::array<ShotKind, 2> shotKinds{{
    {straightShot, ProjectileMoveType::Projectile, 1.4f, Color::Hex(0xFFE45C), Color::Hex(0xFF9A2E)},
    {homingShot, ProjectileMoveType::Homing, 1.8f, Color::Hex(0xFF5CD6), Color::Hex(0xB14CFF)},
}};

// One cannon's settings, which MakeHunter copies onto a Cannon. The table fills them by position,
// so the order of the fields matters: {homingShot, 24, 8, 2.6f, 1.4f, 3, 1.6f} means speed 24,
// damage 8, fireRate 2.6, fireDelay 1.4, lifeTime 3 and turnSpeed 1.6. The straight shots have a
// turnSpeed of 0.
struct Gun {
    std::string_view shot;
    float speed, damage, fireRate, fireDelay, lifeTime, turnSpeed;
};

// A hunter: which boat it looks like, how big it is, what it takes to eat it, how it behaves and what it fires.
// Its level requirement and score follow the shark's level table: what each level opens up.
struct HunterKind {
    std::string_view name;
    const char* look;
    int stage; // Of the boat model: more guns at each.
    float scale;
    int32_t levelRequirement, score, health, coins;
    // The speed goes to both the navigation agent and the enemy's controls. The radar is a plain
    // radius that the boat's scale does not multiply.
    float speed, radar;
    // What the enemy does when threatened and when in danger; its behaviour in safety is Wander
    // for every kind.
    AiState threatened, danger;
    Enemy::AIVision vision;
    HapticType sinkHaptic;
    CameraShakeType sinkShake;
    DailyChallengeType challenge; // What its sinking counts toward.
    std::vector<Gun> guns;        // From the model's muzzles, the main one first.
};

const std::vector<HunterKind>& HunterKinds() {
    static const std::vector<HunterKind> kinds{
        {.name = "FishingBoat",
         .look = "OrangeFishingBoat",
         .stage = 0,
         .scale = 1.6f,
         .levelRequirement = 3,
         .score = 600,
         .health = 80,
         .coins = 3,
         .speed = 22,
         .radar = 45,
         .threatened = AiState::Pursue,
         .danger = AiState::Flee,
         .vision = Enemy::AIVision::Proximity,
         .sinkHaptic = HapticType::MediumImpact,
         .sinkShake = CameraShakeType::Medium,
         .challenge = DailyChallengeType::EliminateFishingBoat,
         .guns = {{straightShot, 34, 6, 1.6f, 0.8f, 2.5f, 0}}},
        {.name = "PoliceBoat",
         .look = "PoliceBoat",
         .stage = 1,
         .scale = 1.9f,
         .levelRequirement = 4,
         .score = 2500,
         .health = 180,
         .coins = 5,
         .speed = 28,
         .radar = 55,
         .threatened = AiState::Pursue,
         .danger = AiState::Flee,
         .vision = Enemy::AIVision::Proximity,
         .sinkHaptic = HapticType::MediumImpact,
         .sinkShake = CameraShakeType::Medium,
         .challenge = DailyChallengeType::EliminatePoliceBoats,
         .guns = {{straightShot, 40, 10, 1.3f, 0.6f, 2.5f, 0}, {homingShot, 24, 8, 2.6f, 1.4f, 3, 1.6f}}},
        {.name = "Battleship",
         .look = "SharkHunterBoat",
         .stage = 2,
         .scale = 3,
         .levelRequirement = 6,
         .score = 20000,
         .health = 520,
         .coins = 10,
         .speed = 16,
         .radar = 75,
         .threatened = AiState::Pursue,
         .danger = AiState::Pursue,
         .vision = Enemy::AIVision::Omniscient,
         .sinkHaptic = HapticType::HeavyImpact,
         .sinkShake = CameraShakeType::Heavy,
         .challenge = DailyChallengeType::EliminateBattleShips,
         .guns = {{straightShot, 44, 18, 1.1f, 0.5f, 3, 0},
                  {homingShot, 26, 14, 2.4f, 1.2f, 3.5f, 1.8f},
                  {straightShot, 44, 18, 1.1f, 1, 3, 0}}},
    };
    return kinds;
}

// Each template is made once for a game: its prototype ends with the game.
Resettable<std::map<std::string, Template, std::less<>>>& Made() {
    // The transparent std::less<> lets find take a string_view without building a string first.
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    return made;
}

// Pooled: it hides itself once it has played, and plays again when the pool hands it out.
Template Effect(std::string_view name, EntityParts::Burst burst) {
    burst.pooled = true;
    return {std::string(name), [burst](SceneObject& root) {
                root.Add<ObjectID>();
                EntityParts::AddBurst(root, burst);
            }};
}

Template MakeMuzzle() {
    // Shorter and tighter than the hit burst: a lifetime of 0.35 against 0.7, a spread of 0.6
    // against 1.5, and no gravity.
    return Effect(muzzleEffect, {.count = 14,
                                 .speed = 14,
                                 .spread = 0.6f,
                                 .size = 1.6f,
                                 .lifetime = 0.35f,
                                 .tints = {Color::Hex(0xFFD24A), Color::Hex(0xFF5A36), Color::white},
                                 .gravity = 0});
}

Template MakeHit() {
    return Effect(hitEffect, {.count = 24,
                              .speed = 22,
                              .spread = 1.5f,
                              .size = 2.2f,
                              .lifetime = 0.7f,
                              .tints = {Color::Hex(0xFFF36B), Color::Hex(0xFFA02E), Color::white},
                              .gravity = 20});
}

// The mesh is shared under the shot's name. With a radius of 1.4 the core ball reaches 1.19 to the
// sides and 1.96 along z, so it is slimmer than the trigger sphere but longer. The white ball has
// a radius of 0.7 and sits 1.26 forward, so it ends at 1.96 too.
std::shared_ptr<Mesh> ShotMesh(const ShotKind& kind) {
    return Resources::Shared(std::string(kind.name), [&] {
        auto mesh = std::make_shared<Mesh>();
        AddBall(*mesh, kind.radius, 10, 6, {.color = kind.core, .glow = 255}, {.scale = {0.85f, 0.85f, 1.4f}});
        AddBall(*mesh, kind.radius * 0.5f, 8, 4, {.color = Color::white, .glow = 255},
                {.position = {0, kind.radius * 0.3f, kind.radius * 0.9f}});
        // Taken after both balls are in, so that the bounds cover the whole shape.
        mesh->FitBounds();
        return mesh;
    });
}

Template MakeShot(const ShotKind& kind) {
    // The mesh and the hit effect are fetched outside the lambda, so all copies of the shot share
    // them. If nothing has asked for the hit effect yet, Named makes it here.
    const auto mesh = ShotMesh(kind);
    const Template hit = HunterTemplates::Named(hitEffect);
    return {std::string(kind.name), [kind, mesh, hit](SceneObject& root) {
                root.SetLayer(RunLayers::bullet);
                root.Add<ObjectID>();
                auto& hitBox = root.Add<SphereCollider>(kind.radius);
                hitBox.isTrigger = true;
                root.Add<MeshRenderer>(mesh);
                // The streak leaves the shot when it first flies and follows it, so that it fades where the shot
                // went down.
                SceneObject& trail = root.AddChild("trail");
                trail.Add<PositionConstraint>(Handle<SceneObject>(&root));
                Trail& streak = trail.Add<Trail>();
                streak.material = Material::Effect();
                streak.lifetime = 0.3f;
                // A radius of 1.4 gives a streak 1.82 wide at the shot, which narrows to nothing
                // while its colour fades to clear.
                streak.startWidth = kind.radius * 1.3f;
                streak.endWidth = 0;
                streak.startColor = kind.streak;
                streak.endColor = kind.streak.WithAlpha(0);
                streak.pointSpacing = 1;
                Bullet& bullet = root.Add<Bullet>();
                bullet.hitBox = hitBox;
                bullet.moveType = kind.moveType;
                // One burst serves both ends of a shot, the hit and the timed death.
                bullet.onHitVFX = hit;
                bullet.timedDeathVFX = hit;
                bullet.trail = trail;
            }};
}

// Gathers what all copies share, then returns the lambda that builds one boat: the hurt box on the
// root, children for model, hull, wake, radar and each gun, and after them the components that
// refer to these parts.
Template MakeHunter(const HunterKind& kind) {
    const BoatLook& look = BoatLookNamed(kind.look);
    const BoatModel model = MakeBoatModel(look, kind.stage);
    const auto material = MakeBoatMaterial(look);
    // Runs in step with kind.guns, because the cannon loop pairs shots[i] with guns[i]. A kind
    // that fires the same shot from two guns holds that template twice.
    std::vector<Template> shots;
    for (const Gun& gun : kind.guns)
        shots.push_back(HunterTemplates::Named(gun.shot));
    const Template muzzle = HunterTemplates::Named(muzzleEffect);
    // Goes through NamedTemplate because HunterTemplates::Named does not know the splash and would
    // give an empty template.
    const Template sink = NamedTemplate(sinkEffect);
    // The boat's length after scaling. The colliders of the boat, its shadow, its wake and the
    // agent's radius are fractions of it, so they follow a change of scale; the radar, speed and
    // health do not.
    const float length = boatLength * kind.scale;
    const SharedAnimatorGraph reactions = StagePickups::Reactions(true);
    return {std::string(HunterTemplates::huntersFolder) + std::string(kind.name),
            [kind, model, material, shots, muzzle, sink, length, reactions](SceneObject& root) {
                root.SetLayer(RunLayers::hurtBox);
                root.Add<ObjectID>();
                // The hurt box reaches past the hull, so the shark bites it before the hull touches.
                auto& hurtBox = root.Add<SphereCollider>(length * 0.6f);
                hurtBox.isTrigger = true;

                SceneObject& body = root.AddChild("model");
                // Only the model child is scaled. The root keeps its scale, so everything else
                // under it is given in sizes that are already multiplied.
                body.SetLocalScale(kind.scale);
                body.Add<MeshRenderer>(model.mesh, material);
                Animator& animator = root.Add<Animator>(reactions);
                root.Add<BlobShadow>().size = {length * 0.45f, length * 1.05f};
                EntityParts::AddTooBigMark(root, kind.levelRequirement, length * 0.6f);

                SceneObject& hull = root.AddChild("hull");
                hull.tag = "HitBox";
                hull.SetLayer(RunLayers::hitBox);
                // The box is 0.9 of the length from end to end, so it stops 0.45 from the centre,
                // inside the hurt sphere's 0.6. For a length of 10 that is 4.5 against 6.
                auto& hullBox = hull.Add<BoxCollider>(Vec3{length * 0.4f, length * 0.3f, length * 0.9f});
                hullBox.isTrigger = true;

                // Set back to the aft end of the hull box, 0.45 of the length behind the centre.
                SceneObject& stern = root.AddChild("wake", {.position = {0, 0, -length * 0.45f}});
                Trail& wake = EntityParts::AddWake(stern, {.startWidth = length * 0.2f, .endWidth = length * 0.5f});

                // A child of its own, because its layer differs from those of the hurt box and the
                // hull.
                SceneObject& zone = root.AddChild("radar");
                zone.SetLayer(RunLayers::radar);
                auto& zoneCollider = zone.Add<SphereCollider>(kind.radar);
                zoneCollider.isTrigger = true;
                RadarDetector& radar = zone.Add<RadarDetector>();
                // Human is the type that the run's swimmers carry, so the radar admits them as
                // well as the shark.
                radar.allowedTargets = {PickupType::Shark, PickupType::Human};
                radar.triggerCol = zoneCollider;

                std::vector<Handle<Cannon>> cannons;
                for (size_t i = 0; i < kind.guns.size(); ++i) {
                    const Gun& gun = kind.guns[i];
                    // The modulo starts over when a kind has more guns than its model has muzzles:
                    // with two muzzles the third gun, i = 2, takes muzzle 0. A model without
                    // muzzles gets a fixed point, which also keeps the modulo from dividing by
                    // zero.
                    const Vec3 muzzleAt =
                        model.muzzles.empty() ? Vec3{0, 2, 4} : model.muzzles[i % model.muzzles.size()];
                    // Muzzles are given in the model's unscaled units, but the barrel hangs from
                    // the unscaled root, so the scale is applied here: {0, 2, 4} at a scale of 3
                    // becomes {0, 6, 12}.
                    SceneObject& barrel =
                        root.AddChild("cannon" + std::to_string(i), {.position = muzzleAt * kind.scale});
                    Cannon& cannon = barrel.Add<Cannon>();
                    cannon.bulletTemplate = shots[i];
                    cannon.vfxMuzzleFire = muzzle;
                    cannon.speed = gun.speed;
                    cannon.damage = gun.damage;
                    cannon.fireRate = gun.fireRate;
                    cannon.fireDelay = gun.fireDelay;
                    cannon.lifeTime = gun.lifeTime;
                    cannon.turnSpeed = gun.turnSpeed;
                    cannon.fireSFX = EntityParts::AddPitchedSound(barrel, "fire", Sound::Cannon);
                    // Keeps the order of the gun table, so the enemy receives the main gun first.
                    cannons.emplace_back(cannon);
                }

                // The enemy is given the boat's two colliders and its wake through this component.
                SkinReferences& skin = root.Add<SkinReferences>();
                skin.hitbox = hullBox;
                skin.hurtBox = hurtBox;
                skin.foamTrail = wake;

                root.AddWith<DailyChallengeActor>(
                    [&](DailyChallengeActor& actor) { actor.challengeType = kind.challenge; });
                PickUp& pickup = root.Add<PickUp>();
                pickup.pickupType = PickupType::Hunter;
                pickup.hurtBoxCol = hurtBox;
                pickup.onDeathVFX = sink;
                pickup.levelRequirement = kind.levelRequirement;
                pickup.score = kind.score;
                pickup.startingHealth = kind.health;
                pickup.coinSpawnAmount = kind.coins;
                // The chance is certain, so the kind's coin amount alone sets the reward; a
                // swimmer's chance is a half.
                pickup.coinSpawnChance = 1;
                pickup.isLungeable = true;
                pickup.animator = animator;
                pickup.onDamageHaptic = HapticType::LightImpact;
                pickup.onDeathHaptic = kind.sinkHaptic;
                pickup.camShakeOnDeath = true;
                pickup.shakeForDeath = kind.sinkShake;

                NavigationAgent& agent = root.Add<NavigationAgent>();
                agent.speed = kind.speed;
                // Tied to the speed, so that each kind needs the same time to reach full speed: 22
                // / 33 and 16 / 24 are both two thirds.
                agent.acceleration = kind.speed * 1.5f;
                agent.turnSpeed = 120;
                // Covers the hull's beam, 0.2 of the length to either side, but not its bow and
                // stern at 0.45.
                agent.radius = length * 0.3f;

                // Added last, because it is handed the agent, pickup, radar, skin and cannons of
                // this same copy.
                Enemy& enemy = root.Add<Enemy>();
                enemy.agent = agent;
                enemy.pickupData = pickup;
                enemy.radar = radar;
                enemy.skinRefs = skin;
                enemy.cannons = cannons;
                enemy.vision = kind.vision;
                enemy.safetyBehaviour = AiState::Wander;
                enemy.threatenedBehaviour = kind.threatened;
                enemy.dangerBehaviour = kind.danger;
                enemy.controls.baseSpeed = kind.speed;
            }};
}

// Builds a new template for a name, or returns an empty one if the name fits nothing here. It does
// not store its result, so callers go through Named; a direct call would make a second template of
// the same name.
Template Make(std::string_view name) {
    if (name == muzzleEffect)
        return MakeMuzzle();
    if (name == hitEffect)
        return MakeHit();
    for (const ShotKind& kind : shotKinds)
        if (kind.name == name)
            return MakeShot(kind);
    // The table holds bare names, so the folder is put in front before comparing: FishingBoat
    // answers to run/hunters/FishingBoat.
    for (const HunterKind& kind : HunterKinds())
        if (std::string(HunterTemplates::huntersFolder) + std::string(kind.name) == name)
            return MakeHunter(kind);
    return {};
}

} // namespace

// Make may call back into this function and add entries while the outer call is still running.
// That works because std::map stays usable through inserts and the outer call does not touch its
// old iterator again. The nesting ends because a hunter asks for shots and effects, a shot for the
// hit effect, and an effect for nothing. A new dependency must not close a circle.
Template HunterTemplates::Named(std::string_view name) {
    auto& made = *Made();
    if (const auto found = made.find(name); found != made.end())
        return found->second;
    Template fresh = Make(name);
    // An empty result is returned but not stored, so paths of other areas, which NamedTemplate
    // also tries here, do not fill the map.
    if (fresh)
        made.emplace(std::string(name), fresh);
    return fresh;
}
