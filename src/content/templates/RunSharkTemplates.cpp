/*
 * Builds the run's shark in two halves: a root with controller, arrow, bars, sounds and Player,
 * and a skin with model, triggers, wake and spray. Skins() rewrites the match's model paths to lie
 * under skinFolder, and Named() turns such a path into a template. Shark() gives the Player its
 * config along with the address of Named(), so that paths can be resolved during the run. Recipes
 * run for each copy, while meshes and materials are made once and shared.
 */
#include "content/templates/RunSharkTemplates.h"

#include "content/models/MeshKit.h"
#include "content/models/SharkModels.h"
#include "content/models/SharkMotion.h"
#include "content/screens/MordaxBars.h"
#include "content/sounds/Sounds.h"
#include "content/templates/EntityParts.h"
#include "content/templates/RunLayers.h"
#include "meta/progress/SkinsConfig.h"
#include "mordaxmode/actors/Player.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Constraints.h"
#include "platform/base/Resettable.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/WorldArrowView.h"

#include <map>

namespace {

// Brings a mesh that is sharkLength long to skinLength. Only the model child takes it, so the
// triggers, wake and spray beside that child are placed straight in world units at size 1.
constexpr float modelScale = RunSharkTemplates::skinLength / sharkLength;
constexpr float arrowDistance = 9; // World units ahead of a shark of the first level.

// A chevron on the water. It points along its own -z, the way that each growth pushes it out.
std::shared_ptr<Mesh> MakeArrowMesh() {
    auto mesh = std::make_shared<Mesh>();
    const std::array<Vec2, 6> outline{{{0, 2.4f}, {1.8f, 0.15f}, {1.1f, 0}, {0, 1.25f}, {-1.1f, 0}, {-1.8f, 0.15f}}};
    // The outline's tip is at y = 2.4. The quarter turn about x applies first and lays the tip at
    // z = 2.4; the half turn about up then takes it to z = -2.4.
    AddSlab(*mesh, outline, 0.05f, {.color = Color::Hex(0xFFF3D6), .glow = 255},
            {.rotation = Quat::AngleAxis(180, Vec3::up) * Quat::AngleAxis(90, Vec3::right)});
    mesh->FitBounds();
    return mesh;
}

void BuildSkin(SceneObject& root, const SharkLook& look, const std::shared_ptr<Mesh>& mesh,
               const std::shared_ptr<Material>& material) {
    // One motion graph serves every skin. It is made for the name "model", which must stay the
    // name of the child below.
    static const SharedAnimatorGraph motion = MakeRunSharkMotion("model");
    constexpr float length = RunSharkTemplates::skinLength;

    SceneObject& model = root.AddChild("model");
    model.SetLocalScale(modelScale);
    model.Add<MeshRenderer>(mesh, material);
    Animator& animator = root.Add<Animator>(motion);
    root.Add<BlobShadow>().size = {length * 0.3f, length * 0.95f};

    // The bite reaches past the snout, ahead of the controller, so that the shark bites what it swims into.
    SceneObject& mouth = root.AddChild("hitbox", {.position = {0, 0, length * 0.45f}});
    // Centred 2.25 ahead with a radius of 1.1, the sphere spans z from 1.15 to 3.35, which is 0.85
    // beyond the body's front end at 2.5.
    Collider& hitbox = AddTrigger<SphereCollider>(mouth, RunLayers::sharkHitBox, length * 0.22f);
    // The body itself; nothing in the run strikes it yet apart from the bite.
    SceneObject& body = root.AddChild("hurtBox");
    Collider& hurtBox =
        AddTrigger<CapsuleCollider>(body, RunLayers::sharkHurtBox, length * 0.15f, length, Vec3::forward);

    SceneObject& tail = root.AddChild("foamTrail", {.position = {0, 0, -length * 0.35f}});
    // The shark widens its wake by twice its size: about 5 units behind the first level.
    Trail& wake = EntityParts::AddWake(tail, {.startWidth = 0.35f, .endWidth = 0.9f, .lifetime = 1.4f});
    wake.SetEnabled(false);

    SceneObject& bow = root.AddChild("foamSplash", {.position = {0, 0, length * 0.5f}});
    Particles& splash = bow.AddWith<Particles>([&](Particles& spray) {
        spray.loops = true;
        spray.rate = 24;
        spray.radius = 0.8f;
        spray.coneAngle = {30, 75};
        spray.speed = {1.5f, 3};
        spray.gravity = 6;
        spray.endsInWater = true;
        spray.lifetime = {0.3f, 0.55f};
        spray.size = {0.1f, 0.22f};
        spray.endSize = 0.3f;
        spray.startColor = Color::white;
        spray.tints = {Color::white, Color::Hex(0xBFEFFF), look.colors.belly};
    });
    // The spray loops, so it starts with its object inactive. Turning it on means activating the
    // object that carries the particles.
    bow.SetActive(false);

    root.AddWith<SkinReferences>([&](SkinReferences& parts) {
        parts.hitbox = hitbox;
        parts.hurtBox = hurtBox;
        parts.animator = animator;
        parts.foamTrail = wake;
        parts.foamSplash = splash;
    });
}

// The health bar over the growth bar, with the level beside them, on a card that floats over the shark.
// World units.
constexpr float barLead = 8;

// Pointers to widgets that the scene owns, good only while those widgets live. AddBars sets all
// three, so its caller dereferences them without a check.
struct Bars {
    BarView* health = nullptr;
    BarView* growth = nullptr;
    TextWidget* level = nullptr;
};

Bars AddBars(SceneObject& holder) {
    // The height sits on the placer and the lead on the canvas under it, so scaling the placer
    // stretches only the lead: at a scale of 1.5 the lead of 8 becomes 12 while the height stays
    // 11.
    SceneObject& placer = holder.AddChild("bars", {.position = {0, 11, 0}});
    SceneObject& canvas = EntityParts::AddFloatingCanvas(placer, "barCanvas", {320, 90});
    // Ahead of the shark as well as over it, past the rim of the action arc; the placer's scale grows the lead
    // with the arc.
    canvas.SetLocalPosition({0, 0, barLead});
    Bars bars;
    // The offsets fit the 320 by 90 canvas without overlap. Across, the level takes -160 to -90
    // and both bars -90 to 150; upward, growth takes -28 to -8 and health -1 to 29.
    bars.health = &AddBar(canvas, "healthBarView", {240, 30}, Color::Hex(0x54D64A));
    bars.health->Object().Get<WidgetRect>().Pin(Anchor::center, {30, 14});
    bars.growth = &AddBar(canvas, "expBarView", {240, 20}, Color::Hex(0x3FA9FF));
    bars.growth->Object().Get<WidgetRect>().Pin(Anchor::center, {30, -18});
    bars.level = &EntityParts::AddFloatingText(canvas, "levelText", "1", 54, {70, 70}, {-125, 0});
    return bars;
}

} // namespace

// Each call makes a new mesh and material, which the recipe then shares among its copies; Named()
// avoids repeating that work. The look is captured by value because the recipe may run after the
// caller's reference has gone.
Template RunSharkTemplates::Skin(const SharkLook& look) {
    auto mesh = MakeSharkMesh(look);
    auto material = MakeSharkMaterial(look);
    return {std::string(skinFolder) + look.name,
            [look, mesh, material](SceneObject& root) { BuildSkin(root, look, mesh, material); }};
}

Template RunSharkTemplates::Named(std::string_view path) {
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    if (const auto found = made->find(path); found != made->end())
        return found->second;
    // Must come before the substr below, which would throw for a path shorter than the folder.
    if (!path.starts_with(skinFolder))
        return {};
    const std::string_view name = path.substr(skinFolder.size());
    // Only a match is stored, so an unknown name is searched for again at each call and never
    // fills the map.
    for (const SharkLook& look : SharkLooks())
        if (look.name == name)
            return made->emplace(path, Skin(look)).first->second;
    return {};
}

SkinsConfig RunSharkTemplates::Skins(const SkinsConfig& matchSkins) {
    // Keeps what follows the last slash and puts skinFolder before it: "a/b/blue" becomes
    // "run/sharks/blue". Named() can find the result only if that last part is the whole name of a
    // look. A model with no slash stays as it is.
    const auto swap = [](std::string& model) {
        if (const size_t slash = model.rfind('/'); slash != std::string::npos)
            model = std::string(skinFolder) + model.substr(slash + 1);
    };
    SkinsConfig skins = matchSkins;
    for (auto& [type, skin] : skins.sharkSkins)
        swap(skin.model);
    swap(skins.deviceSharkAndroid);
    swap(skins.deviceSharkIos);
    return skins;
}

// The recipe holds both shared pointers, so the configs live at least as long as it does. Model
// paths in skins need to lie under skinFolder, as Skins() makes them, or Named() answers with an
// empty template.
Template RunSharkTemplates::Shark(std::shared_ptr<const SkinsConfig> skins,
                                  std::shared_ptr<const SharkGrowthConfig> levels) {
    return {
        "run/shark", [skins, levels](SceneObject& root) {
            static const std::shared_ptr<Mesh> arrowMesh = MakeArrowMesh();
            root.tag = "Player";
            root.SetLayer(RunLayers::player);
            CharacterController& controller = root.Add<CharacterController>(2.0f, 6.0f, Vec3::forward);

            // Turning the pointer swings the arrow around the shark at a distance of 9. The
            // arrow's half turn undoes the mesh's own, so at rest the chevron points ahead with
            // its tip at 11.4.
            SceneObject& pointer = root.AddChild("directionalArrow", {.position = {0, 0.15f, 0}});
            SceneObject& arrowAt = pointer.AddChild(
                "arrow", {.position = {0, 0, arrowDistance}, .rotation = Quat::AngleAxis(180, Vec3::up)});
            MeshRenderer& arrow = arrowAt.Add<MeshRenderer>(arrowMesh);
            WorldArrowView& arrowView = pointer.AddWith<WorldArrowView>([&](WorldArrowView& view) {
                view.arrow = arrow;
                view.defaultZOffset = 2.5f;
            });

            SceneObject& holder = root.AddChild("healthBarParent");
            holder.Add<PositionConstraint>(Handle<SceneObject>(&root));
            const Bars bars = AddBars(holder);
            SceneObject& actionBar = root.AddChild(ActionBarTemplate());
            SceneObject& sounds = root.AddChild("sounds");
            AudioSource& dash = AddPositionalSound(root.AddChild("dashSFX"), Sound::Dash);
            AudioSource& bite = AddPositionalSound(sounds.AddChild("bite"), Sound::Bite);
            AudioSource& hit = AddPositionalSound(sounds.AddChild("hit"), Sound::Hit);
            AudioSource& levelUp = AddSound(sounds.AddChild("levelUp"), Sound::LevelUp);
            AudioSource& wreck = AddPositionalSound(sounds.AddChild("wreck"), Sound::Wreck);
            AudioSource& collapse = AddPositionalSound(sounds.AddChild("collapse"), Sound::Collapse);
            AudioSource& gulp = AddPositionalSound(sounds.AddChild("gulp"), Sound::Gulp);
            AudioSource& bump = AddPositionalSound(sounds.AddChild("bump"), Sound::Bump);
            AudioSource& lunge = AddPositionalSound(sounds.AddChild("lunge"), Sound::BigSplash);
            AudioSource& hurt = AddSound(sounds.AddChild("hurt"), Sound::Hurt);

            // Comes last, because it takes references to the controller, arrow, bars and sounds
            // made above.
            root.AddWith<Player>([&](Player& shark) {
                shark.controller = controller;
                shark.skinsConfig = skins;
                shark.findSkin = &RunSharkTemplates::Named;
                shark.growthInfo = levels;
                shark.actionBarView = actionBar.Get<ActionBarView>();
                shark.directionalArrow = arrowView;
                shark.healthBarParent = holder;
                shark.healthBarView = *bars.health;
                shark.expBarView = *bars.growth;
                shark.levelText = *bars.level;
                shark.dashSFX = dash;
                shark.biteSFX = bite;
                shark.hitSFX = hit;
                shark.levelUpSFX = levelUp;
                shark.wreckSFX = wreck;
                shark.collapseSFX = collapse;
                shark.gulpSFX = gulp;
                shark.bumpSFX = bump;
                shark.lungeSFX = lunge;
                shark.hurtSFX = hurt;
                // Frame counts are twice the code's, at 60 frames a second.
                shark.sizeChangeFrameDuration = 20;
                shark.lungeableDetectionDistance = 8;
                // Easing in, holding and easing out add up to 40 frames, two thirds of a second;
                // the dash below takes 70, about 1.17 seconds. Both have a cooldown of a third of
                // a second.
                shark.lungeInfo = {
                    .speedMult = 2, .easeInFrames = 10, .holdFrames = 20, .easeOutFrames = 10, .cooldownFrames = 20};
                shark.dashInfo = {
                    .speedMult = 3, .easeInFrames = 10, .holdFrames = 40, .easeOutFrames = 20, .cooldownFrames = 20};
                shark.movControls.turnBlendPower = 1.5f;
            });
        }};
}
