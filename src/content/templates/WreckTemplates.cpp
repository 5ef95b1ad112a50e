/*
 * Builds a wreck template for a boat look the first time its path is asked for, and keeps it in a
 * map for later calls. Named checks the map, then the folder prefix, then the list of looks. The
 * template holds a mesh for each stage under one model, which the sinking clip moves and turns as
 * a whole.
 */
#include "content/templates/WreckTemplates.h"

#include "content/templates/EntityParts.h"

#include "content/models/BoatModels.h"
#include "match/ShipWreck.h"
#include "platform/animation/Animator.h"
#include "platform/base/Resettable.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"

#include <map>

namespace {

// It rolls over and goes down within the five seconds that the match leaves it.
const SharedAnimatorGraph& Sinking() {
    // Settles by 0.6 in the first 1.2 seconds, then drops to 5 below by the fifth second, while it
    // tilts by 8 and 14 degrees. The clip finds its target by the name "model", so the child made
    // in MakeWreck must keep that name.
    static const SharedAnimatorGraph graph =
        AnimatorGraph::Of(AnimationClip()
                              .Move("model", {{0, {}}, {1.2f, {0, -0.6f, 0}}, {5, {0, -5, 0}, Ease::In}})
                              .Turn("model", {{0, {}}, {5, {8, 0, 14}, Ease::Out}}));
    return graph;
}

Template MakeWreck(const BoatLook& look) {
    std::array<std::shared_ptr<Mesh>, boatStages> stages;
    for (int stage = 0; stage < boatStages; ++stage)
        stages[static_cast<size_t>(stage)] = MakeWreckMesh(look, stage);
    auto material = MakeBoatMaterial(look);
    return {std::string(WreckTemplates::folder) + look.name, [stages, material](SceneObject& wreck) {
                SceneObject& model = wreck.AddChild("model");
                const std::array<SceneObject*, boatStages> shown = EntityParts::AddBoatStages(model, stages, material);
                wreck.Add<Animator>(Sinking());
                AddSoundOnWake(wreck, Sound::Wreck, Heard::Nearby);
                // Planks and smoke thrown up as it breaks.
                Particles& debris = wreck.AddChild("debris").Add<Particles>();
                debris.burst = 24;
                debris.duration = 0.2f;
                debris.radius = 3;
                debris.coneAngle = {0, 60};
                debris.speed = {6, 14};
                debris.gravity = 14;
                debris.endsInWater = true;
                debris.lifetime = {0.8f, 1.4f};
                debris.size = {0.6f, 1.2f};
                debris.spin = {-200, 200};
                debris.startColor = Color::white;
                debris.tints = {Color::Hex(0x8A5A35), Color::Hex(0x5B5B5B), Color::Hex(0xF2F2F2)};
                wreck.AddWith<ShipWreck>([&](ShipWreck& parts) {
                    // The stages go in order, from index 0 for the base boat to 2 for the third.
                    parts.baseBoat = *shown[0];
                    parts.secondBoat = *shown[1];
                    parts.thirdBoat = *shown[2];
                });
            }};
}

} // namespace

Template WreckTemplates::Named(std::string_view path) {
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    if (const auto found = made->find(path); found != made->end())
        return found->second;
    // Checked before the prefix is cut off, since substr throws when the path is shorter than the
    // folder.
    if (!path.starts_with(folder))
        return {};
    const std::string_view name = path.substr(folder.size());
    for (const BoatLook& look : BoatLooks())
        if (look.name == name) {
            Template wreck = MakeWreck(look);
            made->emplace(std::string(path), wreck);
            return wreck;
        }
    // Unknown names are not stored, so asking again searches the looks again.
    return {};
}
