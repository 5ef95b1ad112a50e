/*
 * Builds what the run's shark collects: swimmers, coins and power-ups with their splash and
 * collect bursts, which Named finds by path, and the chest and the magnet, which have functions of
 * their own. The first call to Named fills a map with every path it knows, and later calls only
 * look there. The builders prepare meshes once and return a lambda that assembles a copy. The
 * animation graphs are shared and move children by name, so "model" and "icon" must read the same
 * in the graphs and in the builders.
 */
#include "content/templates/RunConsumables.h"

#include "content/models/ConsumableModels.h"
#include "content/models/SwimmerModels.h"
#include "content/sounds/Sounds.h"
#include "content/templates/EntityParts.h"
#include "content/templates/RunLayers.h"
#include "meta/challenges/DailyChallengeActor.h"
#include "meta/progress/PowerUpData.h"
#include "mordaxmode/actors/Coin.h"
#include "mordaxmode/actors/Magnet.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/PowerUp.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "mordaxmode/actors/SwimmerFlee.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Constraints.h"
#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/HapticsService.h"
#include "ui/audio/RandomizePitch.h"

#include <map>

namespace {

// A swimmer stands under half the starting shark's length, so that the first bites read as easy prey.
constexpr float swimmerScale = 3;
// The hurt sphere reaches 0.6 further than the hit sphere, so an approaching shark meets it first.
constexpr float swimmerHurtRadius = 3, swimmerHitRadius = 2.4f;
constexpr float fleeZoneRadius = 16; // The shark is about 10 long at the start: it is seen coming, not from afar.
constexpr float coinRadius = 2, powerUpRadius = 3.5f;
// Used both as the trigger's radius and as the ring's scale, so that the drawn ring grows with the
// reach.
constexpr float magnetRadius = 24;
const Vec3 chestTrigger{5, 4, 4};

// These are whole paths that Named answers to, except for the power-ups' folder, which is
// completed by the name of the type.
constexpr std::string_view swimmerName = "run/pickups/Swimmer", coinName = "run/Coin", powerUpFolder = "run/powerups/",
                           splashName = "run/effects/Splash", collectName = "run/effects/Collect";

// Treading water, and a hurried crawl while it flees.
const SharedAnimatorGraph& SwimmerMoves() {
    // The idle bob and roll have different times, 1.7 and 2.3, and so run out of step; the crawl
    // uses 0.4 for both and keeps them together.
    static const SharedAnimatorGraph graph = AnimatorGraph()
                                                 .State("Idle",
                                                        AnimationClip()
                                                            .Move("model", Vec3Curve::Wave(1.7f, {0, 0.3f, 0}))
                                                            .Turn("model", Vec3Curve::Wave(2.3f, {0, 0, 6}))
                                                            .Loop(),
                                                        {.trigger = "Idle", .blend = 0.2f})
                                                 .State("Swim",
                                                        AnimationClip()
                                                            .Move("model", Vec3Curve::Wave(0.4f, {0, 0.25f, 0}))
                                                            .Turn("model", Vec3Curve::Wave(0.4f, {8, 0, 14}))
                                                            .Loop(),
                                                        {.trigger = "Swim", .blend = 0.1f})
                                                 .Share();
    return graph;
}

// A pop up out of the water, then a slow bob and sway. The pop's end lets the shark take it.
const SharedAnimatorGraph& PowerUpMoves() {
    // The call at 0.45 comes just after the last key at 0.4, so the pop is complete by then. It
    // belongs to BounceUp alone, and the looping hover does not repeat it. The clips move the icon
    // and not the root, so the trigger on the root stays in place.
    static const SharedAnimatorGraph graph = AnimatorGraph()
                                                 .State("BounceUp",
                                                        AnimationClip()
                                                            .Scale("icon", {{0, 0}, {0.4f, 1, Ease::Overshoot}})
                                                            .Move("icon", {{0, {0, -2, 0}}, {0.4f, {}, Ease::Out}})
                                                            .Call(0.45f, &PowerUp::OnAnimEnded),
                                                        {.next = "Hover"})
                                                 .State("Hover", AnimationClip()
                                                                     .Move("icon", Vec3Curve::Wave(1.4f, {0, 0.5f, 0}))
                                                                     .Turn("icon", Vec3Curve::Wave(2.4f, {0, 30, 0}))
                                                                     .Loop())
                                                 .Share();
    return graph;
}

// Hidden until it is brought up, then it rises out of the sea and rocks on the swell.
const SharedAnimatorGraph& ChestMoves() {
    // Sunk has no clip and waits for the "Reset" trigger; Rise then leads into Rock by itself.
    static const SharedAnimatorGraph graph =
        AnimatorGraph()
            .State("Sunk")
            .State("Rise",
                   AnimationClip()
                       .Move("model", {{0, {0, -3, 0}}, {0.6f, {}, Ease::Overshoot}})
                       .Scale("model", {{0, 0.4f}, {0.6f, 1, Ease::Overshoot}}),
                   {.trigger = "Reset", .next = "Rock"})
            .State("Rock", AnimationClip().Turn("model", Vec3Curve::Wave(2, {5, 0, 4})).Loop())
            .Share();
    return graph;
}

// Coins spin where they float.
const SharedAnimatorGraph& CoinSpin() {
    // The linear full turn makes the loop seamless: 360 degrees at its end looks the same as 0 at
    // its start, and the pace does not change between them.
    static const SharedAnimatorGraph graph =
        AnimatorGraph::Of(AnimationClip()
                              .Turn("model", {{0, {}}, {1.2f, {0, 360, 0}, Ease::Linear}})
                              .Move("model", Vec3Curve::Wave(1.5f, {0, 0.3f, 0}))
                              .Loop());
    return graph;
}

// Adds a child that shows a mesh in the material common to all consumables. The scale lies on the
// child, so colliders on the parent keep their own sizes.
SceneObject& AddModel(SceneObject& parent, std::string name, std::shared_ptr<Mesh> mesh, float scale = 1) {
    SceneObject& model = parent.AddChild(std::move(name));
    model.SetLocalScale(scale);
    model.Add<MeshRenderer>(std::move(mesh), ConsumableMaterial());
    return model;
}

// The burst is taken by value, so marking it as pooled here leaves the caller's settings alone.
Template Effect(std::string name, EntityParts::Burst burst) {
    burst.pooled = true;
    return {std::move(name), [burst](SceneObject& effect) {
                effect.Add<ObjectID>();
                EntityParts::AddBurst(effect, burst);
            }};
}

// Gives the swimmer three trigger spheres on three layers: the hurt sphere on the root, the
// smaller hit sphere on a tagged child, and the flee zone. The zone's radius of 16 against the
// hurt sphere's 3 leaves the swimmer 13 units in which to react before the shark can touch it.
Template MakeSwimmer(const Template& splash) {
    const SwimmerLook& look = SwimmerLookNamed("Lifeguard");
    auto mesh = MakeSwimmerMesh(look);
    auto material = MakeSwimmerMaterial(look);
    return {std::string(swimmerName), [mesh, material, splash](SceneObject& swimmer) {
                swimmer.SetLayer(RunLayers::hurtBox);
                // The pool finds the swimmer's copies by this, and the flights of a wreck's drop run on the first
                // component.
                swimmer.Add<ObjectID>();
                SphereCollider& hurtBox = AddTrigger<SphereCollider>(swimmer, RunLayers::hurtBox, swimmerHurtRadius);
                SceneObject& hit = swimmer.AddChild("HitBox");
                hit.tag = "HitBox";
                SphereCollider& hitBox = AddTrigger<SphereCollider>(hit, RunLayers::hitBox, swimmerHitRadius);

                SceneObject& model = swimmer.AddChild("model");
                model.SetLocalScale(swimmerScale);
                model.Add<MeshRenderer>(mesh, material);
                // Sits on the swimmer and not on the model, because the clips address the child
                // "model" from here.
                Animator& animator = swimmer.Add<Animator>(SwimmerMoves());
                // The shadow is on the unscaled root, so the scale is applied by hand: 1.2 * 3 =
                // 3.6 each way.
                swimmer.Add<BlobShadow>().size = Vec2{1.2f, 1.2f} * swimmerScale;

                SceneObject& zone = swimmer.AddChild("fleeZone");
                AddTrigger<SphereCollider>(zone, RunLayers::radar, fleeZoneRadius);
                SceneObject& screams = zone.AddChild("screams");
                // Has to come before the pitch component, whose set-up looks for the audio source
                // on this same object.
                AddPositionalSound(screams, Sound::YelpAah);
                RandomizePitch& pitched = screams.AddWith<RandomizePitch>([&](RandomizePitch& made) {
                    made.sfx = screams.Find<AudioSource>();
                    made.isMultipleSounds = true;
                    made.sounds = YelpClips();
                });
                // Shares the zone's object with the trigger, but is handed the animator of the
                // swimmer above it.
                zone.AddWith<SwimmerFlee>([&](SwimmerFlee& flee) {
                    flee.animator = animator;
                    flee.screams = pitched;
                    flee.speed = 9;
                });

                swimmer.AddWith<DailyChallengeActor>(
                    [](DailyChallengeActor& actor) { actor.challengeType = DailyChallengeType::EliminateSwimmers; });
                swimmer.AddWith<PickUp>([&](PickUp& pickup) {
                    pickup.pickupType = PickupType::Human;
                    pickup.hurtBoxCol = hurtBox;
                    pickup.hitBoxCol = hitBox;
                    pickup.onDeathVFX = splash;
                    // With no level required and a health of 1, a swimmer is prey from the start
                    // of the run.
                    pickup.levelRequirement = 0;
                    pickup.score = 25;
                    pickup.startingHealth = 1;
                    pickup.coinSpawnAmount = 1;
                    // One coin at a chance of a half comes to about one coin for every two
                    // swimmers.
                    pickup.coinSpawnChance = 0.5f;
                    pickup.isLungeable = true;
                    pickup.onDamageHaptic = HapticType::LightImpact;
                    pickup.onDeathHaptic = HapticType::LightImpact;
                });
            }};
}

Template MakeCoin(const Template& collect) {
    auto mesh = MakeCoinMesh();
    return {std::string(coinName), [mesh, collect](SceneObject& coin) {
                coin.SetLayer(RunLayers::coin);
                // First, so that the arc's flight is the coin's own routine and the magnet's stop ends it too.
                Coin& made = coin.Add<Coin>();
                coin.Add<ObjectID>();
                SphereCollider& trigger = AddTrigger<SphereCollider>(coin, RunLayers::coin, coinRadius);
                AddModel(coin, "model", mesh, 1.2f).SetLocalPosition({0, 1.4f, 0}); // afloat, not half sunk
                coin.Add<Animator>(CoinSpin()).pausesUnseen = true;
                coin.AddWith<DailyChallengeActor>(
                    [](DailyChallengeActor& actor) { actor.challengeType = DailyChallengeType::CollectCoins; });
                // The coin component was added before its trigger existed, so its fields are
                // filled in only now.
                made.coinValue = 1;
                made.lifeTime = 6;
                made.col = trigger;
                made.vfx_pickedUp = collect;
                made.pickedUpSFX = AddPositionalSound(coin, Sound::Coin);
                made.hapticType = HapticType::Selection;
            }};
}

// Makes the template of one type. The types differ in token mesh, pick-up sound and stored type;
// colliders, motion and shadow are the same for all.
Template MakePowerUp(PowerUpType type, const Template& collect) {
    auto token = MakePowerUpToken(type);
    return {std::string(powerUpFolder) + EnumName(type), [type, token, collect](SceneObject& root) {
                root.SetLayer(RunLayers::powerUp);
                PowerUp& powerUp = root.Add<PowerUp>();
                root.Add<ObjectID>();
                SphereCollider& trigger = AddTrigger<SphereCollider>(root, RunLayers::powerUp, powerUpRadius);
                // Leaning back a little, to face the camera above.
                SceneObject& icon =
                    root.AddChild("icon", {.position = {0, 2.5f, 0}, .rotation = Quat::Euler(25, 0, 0)});
                // The token hangs below the icon, so its scale of 1.8 stays apart from the icon's
                // scale, which the pop drives from 0 to 1. On a single object the two would clash.
                AddModel(icon, "token", token, 1.8f);
                root.Add<BlobShadow>().size = {3.5f, 3.5f};
                root.AddWith<DailyChallengeActor>(
                    [](DailyChallengeActor& actor) { actor.challengeType = DailyChallengeType::CollectPowerUps; });
                Animator& animator = root.Add<Animator>(PowerUpMoves());
                // Added first on the root, the component gets its parts here, once they all exist.
                powerUp.coll = trigger;
                powerUp.icon = icon;
                powerUp.powerUpType = type;
                powerUp.vfx_pickedUp = collect;
                // The tsunami has a sound of its own; the other types share one.
                powerUp.pickedUpSFX =
                    AddPositionalSound(root, type == PowerUpType::TsunamiWave ? Sound::Wave : Sound::PowerUp);
                powerUp.animator = animator;
            }};
}

} // namespace

Template RunConsumables::Named(std::string_view path) {
    // A template's prototype belongs to the running game, so a fresh game makes them anew.
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    // The whole set is made on the first request after a start or a reset, even if that request is
    // for an unknown path. From then on the map is not empty and this block is skipped.
    if (made->empty()) {
        const Template splash = Effect(std::string(splashName), {.count = 16,
                                                                 .speed = 9,
                                                                 .spread = 1.5f,
                                                                 .size = 0.9f,
                                                                 .tints = {Color::white, Color::Hex(0x9fe3ff)},
                                                                 .gravity = 14});
        const Template collect = Effect(std::string(collectName), {.count = 14,
                                                                   .speed = 6,
                                                                   .spread = 1,
                                                                   .size = 0.6f,
                                                                   .lifetime = 0.6f,
                                                                   .tints = {Color::white, Color::Hex(0xffe27a)},
                                                                   .gravity = 2});
        // The bursts are made before the rest because the others capture them: the swimmer takes
        // the splash, the coin and the power-ups take the collect burst.
        made->emplace(splashName, splash);
        made->emplace(collectName, collect);
        made->emplace(swimmerName, MakeSwimmer(splash));
        made->emplace(coinName, MakeCoin(collect));
        // Goes through the enum itself, so a new type gets its template without a change here.
        for (const PowerUpType type : EnumValues<PowerUpType>()) {
            Template powerUp = MakePowerUp(type, collect);
            // Keyed by the name that the template already carries, so that path and template name
            // cannot drift apart.
            made->emplace(powerUp.Name(), powerUp);
        }
    }
    const auto found = made->find(path);
    // An empty template tells NamedTemplate to go on to the next area.
    return found == made->end() ? Template() : found->second;
}

// A chest starts out of play: its trigger is disabled, its model inactive and its animator resting
// in Sunk. The copies share one config, which the capture keeps alive.
Template RunConsumables::Chest(std::shared_ptr<const SunkenChestConfig> kinds) {
    auto mesh = MakeChestMesh();
    return {"SunkenChest", [kinds = std::move(kinds), mesh](SceneObject& chest) {
                chest.SetLayer(RunLayers::chest);
                BoxCollider& trigger = AddTrigger<BoxCollider>(chest, RunLayers::chest, chestTrigger);
                // The box is 4 high, so raising its centre by 2 puts its underside level with the
                // root.
                trigger.center = {0, chestTrigger.y / 2, 0};
                trigger.SetEnabled(false);
                SceneObject& model = AddModel(chest, "model", mesh);
                model.Add<BlobShadow>().size = {5, 4};
                model.SetActive(false);
                // Placed on the root, which stays active while the model below it is switched off.
                chest.Add<Animator>(ChestMoves());
                chest.AddWith<SunkenChest>([&](SunkenChest& sunken) {
                    sunken.sunkenChestConfig = kinds;
                    sunken.model = model;
                });
            }};
}

// The constraint, the trigger and the ring all start switched off, so a new magnet follows nothing
// and catches nothing until they are turned on.
Template RunConsumables::Magnet() {
    auto ring = MakeMagnetRing();
    return {"Magnet", [ring](SceneObject& magnet) {
                magnet.SetLayer(RunLayers::magnet);
                magnet.Add<PositionConstraint>().SetEnabled(false);
                AddTrigger<SphereCollider>(magnet, RunLayers::magnet, magnetRadius).SetEnabled(false);
                // The ring is scaled on its own child, so the trigger on the root keeps its radius
                // of 24 and is not multiplied a second time.
                SceneObject& vfx = AddModel(magnet, "vfx", ring, magnetRadius);
                vfx.SetLocalPosition({0, 0.3f, 0});
                vfx.SetActive(false);
                // The leading :: picks the component class; a plain Magnet would here mean the
                // function being defined.
                magnet.AddWith<::Magnet>([&](::Magnet& made) { made.vfx = vfx; });
            }};
}
