/*
 * Builds the template of the opening shark: a networked root with a character controller, and
 * children for the model, the wake and the trigger box. Mesh, material, motion and game config are
 * prepared once and shared by the copies. The behaviour is added last, because it is handed the
 * box, controller, animator and config.
 */
#include "content/models/SharkModels.h"
#include "content/models/SharkMotion.h"
#include "content/templates/EntityParts.h"
#include "content/templates/MatchEntities.h"
#include "content/templates/MatchLayers.h"
#include "flow/config/GameConfig.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "netschema/SharkState.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataFile.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/replication/NetEntity.h"

namespace {

// A grey reef shark, plainly nobody's skin, about as long as a boat and a half.
constexpr float openingSharkScale = 15;
constexpr std::string_view openingSharkLook = "BattleScarred";

} // namespace

Template MatchEntities::OpeningShark() {
    const SharkLook& look = SharkLookNamed(openingSharkLook);
    auto mesh = MakeSharkMesh(look);
    auto material = MakeSharkMaterial(look);
    // The motion is made for a part named "body", so the child that carries the mesh must keep
    // that name.
    auto motion = MakeSharkMotion("body");
    // Read when the template is made, not at each spawn; the captured pointer keeps it alive for
    // later copies.
    auto config = std::make_shared<const GameConfig>(LoadDataFile<GameConfig>("game_config.json"));
    return {"SharkTarget", [mesh, material, motion, config](SceneObject& root) {
                root.Add<NetEntity>().stateType = &TypeFactory<SharkState>::Instance();
                // Only the body takes part in contacts: the mover's layer meets nothing.
                auto& controller =
                    root.AddWith<CharacterController>([](CharacterController& mover) { mover.layer = 0; }, 3.0f);
                SceneObject& model = root.AddChild("model");
                // The scale lies on the model alone, so the wake and the box multiply by it
                // themselves.
                model.SetLocalScale(openingSharkScale);
                model.AddChild("body").Add<MeshRenderer>(mesh, material);
                Animator& animator = model.Add<Animator>(motion);
                model.Add<BlobShadow>().size = {0.4f, 1.3f};

                SceneObject& wake =
                    root.AddChild("wake", {.position = {0, 0, -sharkLength * openingSharkScale * 0.3f}});
                EntityParts::AddWake(wake, {.startWidth = 4, .endWidth = 10, .lifetime = 1.6f, .textureLength = 12});

                // A child of its own, so that it can have the contact layer while the mover stays
                // on layer 0.
                SceneObject& body = root.AddChild("sharkCollider");
                body.SetLayer(MatchLayers::openingShark);
                const float length = sharkLength * openingSharkScale;
                BoxCollider& box = body.Add<BoxCollider>(Vec3{length * 0.25f, length * 0.2f, length * 0.9f});
                // A trigger reports touches without pushing anything.
                box.isTrigger = true;

                root.AddWith<SharkTargetBehavior>([&](SharkTargetBehavior& shark) {
                    shark.sharkCollider = box;
                    shark.controller = controller;
                    shark.sharkAnims = animator;
                    shark.config = *config;
                });
            }};
}
