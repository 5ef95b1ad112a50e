/*
 * Builds the bonus boat, which sails with one of three characters aboard and is worth a fixed
 * score. The looks are made once, in the order of the characters table, and the recipe shares them
 * among the boats it builds. Each boat carries all three characters, hidden, and BonusBoatBehavior
 * gets handles to their boats and portraits so that it can show one pair. The visible model is
 * scaled and bobs under the root, while the collider, wake and tag hang from the unscaled root and
 * stay steady.
 */
#include "content/models/BoatModels.h"
#include "content/models/CrewModels.h"
#include "content/screens/Builders.h"
#include "content/templates/EntityParts.h"
#include "content/templates/MatchEntities.h"
#include "content/templates/MatchLayers.h"
#include "match/bonusboat/BonusBoatBehavior.h"
#include "netschema/BonusBoatState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Constraints.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/replication/NetEntity.h"
#include "platform/widgets/ImageWidget.h"

#include <fmt/format.h>

using namespace EntityParts;

namespace {

// Applied to the "model" child alone. Whatever hangs from the root, such as the collider, shadow
// and wake, has to multiply by it itself, or it will no longer fit the boat.
constexpr float bonusBoatScale = 1.2f;
constexpr float bonusBoatSpeed = 38;  // A little slower than a boat at level 0, so a chase pays off.
constexpr float avoidanceRadius = 45; // Avatars closer than this make it turn away.
// Used both for the text on the tag, "+200", and for the score given to the behaviour, so that
// what players read is what the boat is worth.
constexpr int bonusBoatScore = 200;

// The three characters that may skipper it, each in a boat of its own.
struct Character {
    // The name is shown on the tag and also picks the skipper's mesh, so changing it for display
    // changes the lookup too. `boat` is the key to BoatLookNamed, and `stage` says which stage of
    // that boat is modelled.
    const char* name;
    const char* boat;
    int stage;
};
// The order matters: the recipe ties entries 0, 1 and 2 by index to the fields for Vantry, Pellam
// and Dastry.
constexpr std::array<Character, 3> characters{{
    {"Vantry", "PirateBoat", 2},
    {"Pellam", "PellamBoat", 1},
    {"Dastry", "RiverBoat", 1},
}};

struct CharacterLook {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Color color;
    std::shared_ptr<Mesh> skipper;
    Vec3 crewSpot;
};

constexpr float skipperScale = 1.6f; // Larger than life, so that the character reads at the match's distance.

// Bobbing as the avatars' boats do, under a pivot of its own.
const SharedAnimatorGraph& Bobbing() {
    // One graph serves all bonus boats. Its clips find their target by the name "model", so that
    // child must keep its name. The lift and the tilt run on different waves, 2.1 and 2.8, so they
    // drift in and out of step and the bobbing does not look mechanical.
    static const SharedAnimatorGraph graph = AnimatorGraph()
                                                 .State("Ride")
                                                 .Always(AnimationClip()
                                                             .Move("model", Vec3Curve::Wave(2.1f, {0, 0.3f, 0}))
                                                             .Turn("model", Vec3Curve::Wave(2.8f, {2, 0, 3}))
                                                             .Loop())
                                                 .Share();
    return graph;
}

// One character: its boat on the water and its portrait on the tag. Both start hidden; the boat picks one.
std::pair<SceneObject*, ImageWidget*> AddCharacter(SceneObject& model, SceneObject& tag, const Character& character,
                                                   const CharacterLook& look) {
    SceneObject& boat = model.AddChild(std::string(character.name) + "Boat");
    boat.Add<MeshRenderer>(look.mesh, look.material);
    // The skipper is a child of the boat and is shown and hidden with it. The scales multiply: 1.6
    // here within a model at 1.2 makes 1.92 times life size.
    SceneObject& skipper = boat.AddChild("skipper", {.position = look.crewSpot});
    skipper.SetLocalScale(skipperScale);
    skipper.Add<MeshRenderer>(look.skipper);
    boat.SetActive(false);
    ImageWidget& portrait = AddRoundedImage(tag, std::string(character.name) + "Image", look.color, 30);
    portrait.Rectangle().Pin(Anchor::center, {0, 40}).SetSizeDelta({260, 64});
    AddFloatingText(portrait.Object(), "name", character.name, 40, {240, 60}, {});
    portrait.Object().SetActive(false);
    return {&boat, &portrait};
}

} // namespace

Template MatchEntities::BonusBoat() {
    std::vector<CharacterLook> looks;
    for (const Character& character : characters) {
        const BoatLook& look = BoatLookNamed(character.boat);
        const BoatModel model = MakeBoatModel(look, character.stage);
        looks.push_back({model.mesh, MakeBoatMaterial(look), look.colors.hull, MakeBonusSkipperMesh(character.name),
                         model.crewSpot});
    }
    // The capture copies the vector, but its entries hold shared pointers, so the meshes and
    // materials themselves are not copied.
    return {"BonusBoat", [looks](SceneObject& root) {
                root.SetLayer(MatchLayers::bonusBoat);
                root.Add<NetEntity>().stateType = &TypeFactory<BonusBoatState>::Instance();
                // With the scale of 1.2, the radius comes to 0.36 of a boat length, the shadow to
                // 0.54 by 1.26 lengths, and the wake starts 0.54 lengths behind the centre.
                auto& controller = root.Add<CharacterController>(boatLength * bonusBoatScale * 0.3f);

                SceneObject& model = root.AddChild("model");
                model.SetLocalScale(bonusBoatScale);
                root.Add<Animator>(Bobbing());
                AddSoundOnWake(root, Sound::Horn); // Its horn tells every boat that it has come.
                root.Add<BlobShadow>().size = Vec2{0.45f, 1.05f} * boatLength * bonusBoatScale;
                SceneObject& stern = root.AddChild("wake", {.position = {0, 0, -boatLength * bonusBoatScale * 0.45f}});
                EntityParts::AddWake(stern, {.startWidth = 3.5f, .endWidth = 9});

                SceneObject& avoid = root.AddChild("avoidanceSphere");
                avoid.SetLayer(MatchLayers::bonusBoatAvoidance);
                // The root is not scaled, so 45 is the true distance in the world. As a trigger on
                // its own layer, the sphere notices avatars without holding them off.
                auto& sphere = avoid.Add<SphereCollider>(avoidanceRadius);
                sphere.isTrigger = true;

                // The tag leaves for the scene root when the boat starts, turned 45° toward the camera, and follows.
                SceneObject& info = root.AddChild("infoDisplay", {.position = MatchEntities::nameTagOffset});
                info.Add<PositionConstraint>(Handle<SceneObject>(&root), MatchEntities::nameTagOffset);
                // 57 - 45 leaves a tilt of 12° for the canvas; with the 45° that the tag gets when
                // it leaves the boat, it comes to the camera's 57°.
                SceneObject& tag = AddFloatingCanvas(info, "tag", {320, 170}, facingCameraTilt - 45);
                TextWidget& worth =
                    AddFloatingText(tag, "score", fmt::format("+{}", bonusBoatScore), 56, {300, 70}, {0, -35});
                worth.color = mainTheme.mainAction;

                BonusBoats boats;
                std::tie(boats.vantryBoat, boats.vantryImage) = AddCharacter(model, tag, characters[0], looks[0]);
                std::tie(boats.pellamBoat, boats.pellamImage) = AddCharacter(model, tag, characters[1], looks[1]);
                std::tie(boats.dastryBoat, boats.dastryImage) = AddCharacter(model, tag, characters[2], looks[2]);

                // Added last, once all the parts it refers to exist. The lambda takes the recipe's
                // locals by reference, so it must have run before the recipe returns.
                root.AddWith<BonusBoatBehavior>([&](BonusBoatBehavior& bonus) {
                    bonus.controller = controller;
                    bonus.speed = bonusBoatSpeed;
                    bonus.boats = boats;
                    bonus.infoDisplay = info;
                    bonus.score = bonusBoatScore;
                    bonus.avoidanceSphere = sphere;
                });
            }};
}
