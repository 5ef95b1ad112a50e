#include "content/templates/SkinTemplates.h"

#include "content/templates/EntityParts.h"

#include "content/models/BoatModels.h"
#include "content/models/SharkModels.h"
#include "content/models/SharkMotion.h"
#include "content/templates/MatchLayers.h"
#include "core/events/ObservableCollider.h"
#include "match/visuals/BoatLineRenderer.h"
#include "match/visuals/TrailRef.h"
#include "platform/animation/Animator.h"
#include "platform/base/Resettable.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Line.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "ui/match/SkinReferences.h"

#include <map>

namespace {

constexpr float hullRadius = 9;

// The chevron on the water ahead of Mordax that shows where it is heading, at unit size.
std::shared_ptr<Mesh> MakeArrowMesh() {
    auto mesh = std::make_shared<Mesh>();
    const std::array<Vec2, 6> outline{
        {{0, 0.34f}, {0.26f, 0.02f}, {0.16f, 0}, {0, 0.18f}, {-0.16f, 0}, {-0.26f, 0.02f}}};
    AddSlab(*mesh, outline, 0.01f, {.color = Color::Hex(0xFFF3D6), .glow = 255},
            {.rotation = Quat::AngleAxis(90, Vec3::right)});
    mesh->FitBounds();
    return mesh;
}

template <std::derived_from<Collider> Shape, class... Size>
ObservableCollider& AddContactPart(SceneObject& parent, std::string name, int layer, Vec3 position, Size... size) {
    SceneObject& part = parent.AddChild(std::move(name), {.position = position});
    part.SetLayer(layer);
    part.Add<Shape>(size...).isTrigger = true;
    return part.Add<ObservableCollider>();
}

void BuildShark(SceneObject& root, const SharkLook& look, const std::shared_ptr<Mesh>& mesh,
                const std::shared_ptr<Material>& material) {
    static const SharedAnimatorGraph motion = MakeSharkMotion("body");
    static const std::shared_ptr<Mesh> arrow = MakeArrowMesh();

    root.AddChild("body").Add<MeshRenderer>(mesh, material);
    Animator& animator = root.Add<Animator>(motion);
    root.Add<BlobShadow>().size = {0.4f, 1.3f};

    // The mouth reaches just past the snout; the body is everything behind it that a bullet can strike.
    ObservableCollider& mouth =
        AddContactPart<SphereCollider>(root, "sharkMouth", MatchLayers::sharkMouth, {0, 0, sharkLength * 0.4f}, 0.22f);
    ObservableCollider& body = AddContactPart<CapsuleCollider>(root, "sharkBody", MatchLayers::sharkBody, {}, 0.2f,
                                                               sharkLength, Vec3::forward);

    SceneObject& tail = root.AddChild("foamTrail", {.position = {0, 0, -sharkLength * 0.3f}});
    // The avatar widens Mordax's wake by its size: about 10 units behind a shark of size 20.
    Trail& wake = EntityParts::AddWake(tail, {.startWidth = 0.3f, .endWidth = 0.75f, .lifetime = 1.6f});

    SceneObject& arrowBase = root.AddChild("sharkArrowBase", {.position = {0, 0.05f, sharkLength * 0.75f}});
    arrowBase.Add<MeshRenderer>(arrow);

    SceneObject& biteAt = root.AddChild("sharkBiteVFX", {.position = {0, 0.05f, sharkLength * 0.45f}});
    Particles& bite = biteAt.Add<Particles>();
    bite.playsOnEnable = false;
    bite.burst = 14;
    bite.duration = 0.3f;
    bite.radius = 0.1f;
    bite.coneAngle = {10, 60};
    bite.speed = {0.8f, 1.6f};
    bite.gravity = 3;
    bite.endsInWater = true;
    bite.lifetime = {0.35f, 0.6f};
    bite.size = {0.05f, 0.1f};
    bite.endSize = 0.4f;
    bite.startColor = Color::white;
    bite.tints = {Color::white, Color::Hex(0xBFEFFF), look.colors.belly};

    root.AddWith<SharkSkinReferences>([&](SharkSkinReferences& parts) {
        parts.sharkArrowBase = arrowBase;
        parts.animator = animator;
        parts.foamTrail = wake;
        parts.sharkBody = body;
        parts.sharkMouth = mouth;
        parts.sharkBiteVFX = bite;
    });
}

// The boat rides the swell whatever its stage, so the three hang under one pivot that bobs and rolls.
const SharedAnimatorGraph& BoatBobbing() {
    static const SharedAnimatorGraph graph = AnimatorGraph()
                                                 .State("Ride")
                                                 .Always(AnimationClip()
                                                             .Move("model", Vec3Curve::Wave(2.4f, {0, 0.25f, 0}))
                                                             .Turn("model", Vec3Curve::Wave(3.1f, {1.5f, 0, 2.5f}))
                                                             .Loop())
                                                 .Share();
    return graph;
}

// Each stage answers for itself, since the match finds the animator under the stage that it shows: a squash and
// stretch when the boat levels up, and a kick back when the heavy gun fires.
const SharedAnimatorGraph& BoatStageReactions() {
    static const SharedAnimatorGraph graph =
        AnimatorGraph()
            .State("Rest")
            .State("Grow", AnimationClip().Scale("", {{0, 0.7f}, {0.35f, 1, Ease::Overshoot}}),
                   {.trigger = "Grow", .next = "Rest"})
            .State("Shoot",
                   AnimationClip().Move("", {{0, {}}, {0.06f, {0, 0, -0.6f}, Ease::Out}, {0.3f, {}, Ease::InOut}}),
                   {.trigger = "Shoot", .next = "Rest"})
            .Share();
    return graph;
}

void BuildBoat(SceneObject& root, const std::array<std::shared_ptr<Mesh>, boatStages>& stages,
               const std::shared_ptr<Material>& material) {
    root.SetLayer(MatchLayers::boatHull);
    root.Add<SphereCollider>(hullRadius).isTrigger = true;
    ObservableCollider& hull = root.Add<ObservableCollider>();

    SceneObject& model = root.AddChild("model");
    const std::array<SceneObject*, boatStages> shown = EntityParts::AddBoatStages(model, stages, material);
    for (SceneObject* stage : shown)
        stage->Add<Animator>(BoatStageReactions());
    root.Add<Animator>(BoatBobbing());
    root.Add<BlobShadow>().size = {boatLength * 0.45f, boatLength * 1.05f};

    // The reach on the water, drawn by the line beside the trigger whose radius it takes.
    Line& reach = root.Add<Line>();
    root.AddWith<BoatLineRenderer>([&](BoatLineRenderer& circle) {
        circle.circleRenderer = reach;
        circle.visibilityPercent = 0.55f;
        circle.lineWidth = 0.5f;
    });

    SceneObject& stern = root.AddChild("boatTrail", {.position = {0, 0, -boatLength * 0.45f}});
    // The avatar widens its boat's wake ten times its size: 3 units behind a boat of size 1.
    Trail& wake = EntityParts::AddWake(stern, {.startWidth = 0.3f, .endWidth = 0.75f});
    stern.Add<TrailRef>().trail = wake;

    root.AddWith<BoatSkinReferences>([&](BoatSkinReferences& parts) {
        parts.boatBody = hull;
        parts.baseBoat = *shown[0];
        parts.secondBoat = *shown[1];
        parts.thirdBoat = *shown[2];
        parts.boatTrail = wake;
    });
}

} // namespace

Template SkinTemplates::Shark(const SharkLook& look) {
    // The recipe runs for every copy, so the mesh and material are made once here and shared.
    auto mesh = MakeSharkMesh(look);
    auto material = MakeSharkMaterial(look);
    return {std::string(sharkFolder) + look.name,
            [look, mesh, material](SceneObject& root) { BuildShark(root, look, mesh, material); }};
}

Template SkinTemplates::Boat(const BoatLook& look) {
    std::array<std::shared_ptr<Mesh>, boatStages> stages;
    for (int stage = 0; stage < boatStages; ++stage)
        stages[static_cast<size_t>(stage)] = MakeBoatModel(look, stage).mesh;
    auto material = MakeBoatMaterial(look);
    return {std::string(boatFolder) + look.name,
            [stages, material](SceneObject& root) { BuildBoat(root, stages, material); }};
}

Template SkinTemplates::Named(std::string_view modelPath) {
    // Made on first asking, since a mesh takes a moment and most skins never appear in a game.
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    if (const auto found = made->find(modelPath); found != made->end())
        return found->second;
    Template skin;
    if (modelPath.starts_with(sharkFolder)) {
        const std::string_view name = modelPath.substr(sharkFolder.size());
        for (const SharkLook& look : SharkLooks())
            if (look.name == name)
                skin = Shark(look);
    } else if (modelPath.starts_with(boatFolder)) {
        const std::string_view name = modelPath.substr(boatFolder.size());
        for (const BoatLook& look : BoatLooks())
            if (look.name == name)
                skin = Boat(look);
    }
    if (skin)
        made->emplace(modelPath, skin);
    return skin;
}
