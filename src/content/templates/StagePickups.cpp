/*
 * Turns the pickup kinds of the stage data into templates, boats by their path and statics by
 * their kind. Both go through MakePickup, which measures the model once and builds the drawn
 * shape, the three boxes and the components from those measures. Each finished template is kept in
 * a map, so a later request for the same name finds it there.
 */
#include "content/templates/StagePickups.h"

#include "content/models/BoatModels.h"
#include "content/models/CoastModels.h"
#include "content/models/StageModels.h"
#include "content/templates/EntityParts.h"
#include "content/templates/RunLayers.h"
#include "content/templates/StageLayouts.h"
#include "meta/challenges/DailyChallengeActor.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "platform/animation/Animator.h"
#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/HapticsService.h"
#include "ui/match/FollowCam.h"

#include <map>

namespace {

// How far the hurt box reaches past the body on each side, so that a shark in the water reaches what stands on the
// shore, and how far the hitbox keeps inside the hurt box.
constexpr float hurtMargin = 4, hitInset = 1;

struct Model {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

// Stage models are looked up before boats, in the order that PickupKind::Check accepts them. A
// boat uses only the mesh of stage 0.
Model ModelOf(const PickupKind& kind) {
    if (IsStageModel(kind.look))
        return {StageModel(kind.look), MakeCoastMaterial()};
    const BoatLook& boat = BoatLookNamed(kind.look);
    return {MakeBoatModel(boat, 0).mesh, MakeBoatMaterial(boat)};
}

} // namespace

// The clips move only the child named "model". The boxes sit on the root and on other children, so
// neither the shake nor the swell shifts what can be hit.
SharedAnimatorGraph StagePickups::Reactions(bool isBoat) {
    const AnimationClip shaken = AnimationClip().Turn("model", Vec3Curve::Shake(0.35f, {0, 6, 4}));
    AnimatorGraph graph;
    graph.State("Idle").State("Damaged", shaken, {.next = "Idle"});
    // Runs beside the states, so a boat goes on rocking while "Damaged" plays.
    if (isBoat)
        graph.Always(AnimationClip()
                         .Move("model", Vec3Curve::Wave(2.1f, {0, 0.3f, 0}))
                         .Turn("model", Vec3Curve::Wave(2.8f, {2, 0, 3}))
                         .Loop());
    return graph.Share();
}

namespace {

// The bigger it is, the harder its fall shakes the camera and the hands.
CameraShakeType ShakeFor(const PickupKind& kind) {
    // Scores up to 399 are light, 400 to 5999 medium and 6000 or more heavy. HapticFor uses the
    // same limits, so change them together.
    return kind.score >= 6000  ? CameraShakeType::Heavy
           : kind.score >= 400 ? CameraShakeType::Medium
                               : CameraShakeType::Light;
}

HapticType HapticFor(const PickupKind& kind) {
    return kind.score >= 6000  ? HapticType::HeavyImpact
           : kind.score >= 400 ? HapticType::MediumImpact
                               : HapticType::LightImpact;
}

Template MakePickup(const std::string& name, const PickupKind& kind, PickupType type) {
    const Model model = ModelOf(kind);
    // The bounds are scaled here because only the "model" child carries the scale; the boxes
    // belong to unscaled objects and need the final size.
    const Vec3 size = model.mesh->bounds.Size() * kind.scale;
    const Vec3 middle = model.mesh->bounds.center * kind.scale;
    const SharedAnimatorGraph reactions = StagePickups::Reactions(type == PickupType::Boat);
    // Everything is captured by value, since the builder runs after this function has returned.
    return {name, [model, size, middle, kind, type, reactions](SceneObject& pickup) {
                pickup.tag = kind.tag;
                pickup.SetLayer(RunLayers::hurtBox);
                SceneObject& shape = pickup.AddChild("model");
                shape.SetLocalScale(kind.scale);
                shape.Add<MeshRenderer>(model.mesh, model.material);

                // The box grows about the body's middle, by 4 on each side but only 2 above and 2
                // below. A body of 10 by 6 by 20 gets a hurt box of 18 by 10 by 28.
                BoxCollider& hurtBox = pickup.AddWith<BoxCollider>(
                    [&](BoxCollider& box) {
                        box.isTrigger = true;
                        box.center = middle;
                    },
                    size + Vec3{2 * hurtMargin, hurtMargin, 2 * hurtMargin});
                SceneObject& hit = pickup.AddChild("HitBox");
                hit.tag = "HitBox";
                hit.SetLayer(RunLayers::hitBox);
                // Same centre with smaller margins, so it stays inside the hurt box: the body of
                // 10 by 6 by 20 gets 16 by 9 by 26.
                BoxCollider& hitBox = hit.AddWith<BoxCollider>(
                    [&](BoxCollider& box) {
                        box.isTrigger = true;
                        box.center = middle;
                    },
                    size + Vec3{2 * (hurtMargin - hitInset), hurtMargin - hitInset, 2 * (hurtMargin - hitInset)});
                // The last argument follows the longer horizontal side: for sides of 10 and 20 it
                // is 0.6 * 20 + 4 = 16.
                EntityParts::AddTooBigMark(pickup, kind.levelRequirement, 0.6f * std::max(size.x, size.z) + hurtMargin);
                // A child of its own, because the solid box needs another layer than the hurt box
                // and the hitbox. The stage builder finds it by the name "body" and reads its
                // box's size to keep scenery clear, so the name and the box must stay.
                SceneObject& body = pickup.AddChild("body");
                body.SetLayer(RunLayers::solidBody);
                BoxCollider& solid = body.AddWith<BoxCollider>([&](BoxCollider& box) { box.center = middle; }, size);

                if (const auto challenge = ParseEnum<DailyChallengeType>(kind.challenge))
                    pickup.AddWith<DailyChallengeActor>(
                        [&](DailyChallengeActor& actor) { actor.challengeType = *challenge; });
                Animator& animator = pickup.Add<Animator>(reactions);
                // The boats that the spawners bring come from the run's pickup pool, which tells copies apart by it.
                pickup.Add<ObjectID>();
                // Comes after the animator and the three boxes, because it is handed references to
                // them.
                pickup.AddWith<PickUp>([&](PickUp& bitten) {
                    bitten.animator = animator;
                    bitten.hurtBoxCol = hurtBox;
                    bitten.hitBoxCol = hitBox;
                    bitten.collisionCol = solid;
                    bitten.pickupType = type;
                    bitten.levelRequirement = kind.levelRequirement;
                    bitten.score = kind.score;
                    bitten.startingHealth = kind.startingHealth;
                    bitten.completionWeight = kind.completionWeight;
                    // What stands on the shore is solid; boats give way.
                    bitten.isSolid = type == PickupType::Static;
                    bitten.isLungeable = true;
                    bitten.onDamageHaptic = HapticType::LightImpact;
                    bitten.onDeathHaptic = HapticFor(kind);
                    bitten.camShakeOnDeath = true;
                    bitten.shakeForDeath = ShakeFor(kind);
                });
            }};
}

} // namespace

// The map's transparent comparison lets a string_view be looked up without making a string. A path
// that names no boat gives an empty template and is not remembered.
Template StagePickups::Named(std::string_view path) {
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    if (const auto found = made->find(path); found != made->end())
        return found->second;
    const auto& boats = StageLayouts::Load().boats;
    const auto boat = boats.find(std::string(path));
    if (boat == boats.end())
        return {};
    Template pickup = MakePickup(boat->first, boat->second, PickupType::Boat);
    made->emplace(std::string(path), pickup);
    return pickup;
}

// Keeps a map apart from the one in Named, so a kind and a boat with the same name can't be mixed
// up. For an unknown kind at() throws before anything is stored.
Template StagePickups::Static(const std::string& kind) {
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    if (const auto found = made->find(kind); found != made->end())
        return found->second;
    Template pickup = MakePickup(kind, StageLayouts::Load().kinds.at(kind), PickupType::Static);
    made->emplace(kind, pickup);
    return pickup;
}
