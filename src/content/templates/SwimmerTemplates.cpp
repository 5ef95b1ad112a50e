#include "content/templates/SwimmerTemplates.h"

#include "content/models/SwimmerModels.h"
#include "content/templates/MatchLayers.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "match/pickups/PickUpID.h"
#include "platform/animation/Animator.h"
#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"

namespace {

// What each kind is worth and where it turns up. The cheap ones crowd the middle where the boats start; the
// lifeguards keep to the outer rings and only swim out once the match is under way.
struct SwimmerSpawn {
    const char* look;
    int score;
    int spawnWeight;
    Vec2 spawnWindow; // Seconds since the clock started.
    LocationWeight rings;
};

constexpr std::array<SwimmerSpawn, 3> spawns{{
    {"Child", 5, 10, {0, 9999}, {.outer = 2, .middle = 3, .inner = 5}},
    {"Bather", 10, 6, {0, 9999}, {.outer = 3, .middle = 4, .inner = 3}},
    {"Lifeguard", 25, 2, {15, 9999}, {.outer = 5, .middle = 3, .inner = 1}},
}};

// Treading water: a slow bob and a little sway.
const SharedAnimatorGraph& Treading() {
    static const SharedAnimatorGraph graph = AnimatorGraph()
                                                 .State("Tread")
                                                 .Always(AnimationClip()
                                                             .Move("model", Vec3Curve::Wave(1.7f, {0, 0.35f, 0}))
                                                             .Turn("model", Vec3Curve::Wave(2.3f, {0, 0, 6}))
                                                             .Loop())
                                                 .Share();
    return graph;
}

Template MakeSwimmer(const SwimmerSpawn& spawn) {
    const SwimmerLook& look = SwimmerLookNamed(spawn.look);
    auto mesh = MakeSwimmerMesh(look);
    auto material = MakeSwimmerMaterial(look);
    return {std::string("Swimmer") + spawn.look, [spawn, mesh, material](SceneObject& swimmer) {
                swimmer.tag = "PickUp";
                swimmer.SetLayer(MatchLayers::pickUp);
                swimmer.Add<SphereCollider>(SwimmerTemplates::pickupRadius).isTrigger = true;
                swimmer.AddWith<PickUpID>([&](PickUpID& id) {
                    id.score = spawn.score;
                    id.spawnWeight = spawn.spawnWeight;
                    id.spawnWindow = spawn.spawnWindow;
                    id.locationWeights = spawn.rings;
                });
                SceneObject& model = swimmer.AddChild("model");
                model.SetLocalScale(SwimmerTemplates::swimmerScale);
                model.Add<MeshRenderer>(mesh, material);
                swimmer.Add<Animator>(Treading()).pausesUnseen = true;
                swimmer.Add<BlobShadow>().size = Vec2{1.2f, 1.2f} * SwimmerTemplates::swimmerScale;
            }};
}

} // namespace

const std::vector<Template>& SwimmerTemplates::All() {
    // A template's prototype belongs to the running game, so a fresh game makes them anew.
    static Resettable<std::vector<Template>> all;
    if (all->empty())
        for (const SwimmerSpawn& spawn : spawns)
            all->push_back(MakeSwimmer(spawn));
    return *all;
}

PickUpContainerConfig& AddPickUpContainer(SceneObject& object) {
    return object.AddWith<PickUpContainerConfig>([](PickUpContainerConfig& container) {
        container.pickUpGameObjs = SwimmerTemplates::All();
        container.GeneratePickUpList();
    });
}
