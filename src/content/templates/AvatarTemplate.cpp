/*
 * Builds the player's avatar as a template. Avatar makes the meshes, effects and tables once, and
 * the recipe shares them among the avatars built from it. BuildAvatar adds PlayerBehavior early,
 * then hangs the parts under the avatar and stores each one in a field of that behaviour, which is
 * how the match reaches them. Parts that depend on the state of play, such as the crown, the
 * paddle boat and the steering arrow, start hidden.
 */
#include "content/models/BoatModels.h"
#include "content/models/CrewModels.h"
#include "content/screens/Builders.h"
#include "content/screens/MatchHud.h"
#include "content/templates/EntityParts.h"
#include "content/templates/MatchEntities.h"
#include "content/templates/MatchLayers.h"
#include "content/templates/SwimmerTemplates.h"
#include "content/templates/Weapons.h"
#include "flow/config/MatchTables.h"
#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "mordaxmode/actors/ArcSpawner.h"
#include "netschema/PlayerState.h"
#include "platform/animation/Constraints.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/replication/NetEntity.h"
#include "platform/widgets/Slider.h"
#include "ui/audio/RandomizePitch.h"
#include "ui/effects/FaceCamera.h"

using namespace EntityParts;

namespace {

// The chevron that lies on the water ahead of the own avatar and points where it steers; the match tints it.
std::shared_ptr<Mesh> MakeSteeringArrowMesh() {
    // The outline is drawn upright in x and y, and the quarter turn about x lays it flat, so that
    // y becomes z: the tip at y 2.6 ends up at z 2.6, pointing forward.
    auto mesh = std::make_shared<Mesh>();
    const std::array<Vec2, 6> outline{{{0, 2.6f}, {2, 0.2f}, {1.2f, 0}, {0, 1.4f}, {-1.2f, 0}, {-2, 0.2f}}};
    AddSlab(*mesh, outline, 0.1f, {.color = Color::white, .glow = 200}, {.rotation = Quat::AngleAxis(90, Vec3::right)});
    mesh->FitBounds();
    return mesh;
}

// The leader's crown: a gold band with five points and a jewel in front, lit by itself so it reads from afar.
std::shared_ptr<Mesh> MakeCrownMesh() {
    auto mesh = std::make_shared<Mesh>();
    const Paint gold{.color = Color::Hex(0xFFC93C), .glow = 90};
    AddCylinder(*mesh, 2.2f, 2.4f, 1.4f, 10, gold);
    // The points stand 72° apart, at 0°, 72°, 144°, 216° and 288° from +z. The jewel below sits on
    // the -z side, at 180°, so it falls midway between the points at 144° and 216°.
    for (int point = 0; point < 5; ++point)
        AddCylinder(*mesh, 0.6f, 0, 1.6f, 4, gold,
                    {.position = Quat::Euler(0, point * 72.0f, 0) * Vec3{0, 1.4f, 2.1f}});
    AddBall(*mesh, 0.45f, 6, 3, {.color = Color::Hex(0xE8364A), .glow = 120}, {.position = {0, 0.7f, -2.35f}});
    mesh->FitBounds();
    return mesh;
}

// What all avatars of one template have in common. The member initialisers do the work, so
// constructing this builds every mesh and effect; it is meant to be made once and then shared, not
// made for each avatar.
struct AvatarLooks {
    std::shared_ptr<Mesh> arrow = MakeSteeringArrowMesh();
    std::shared_ptr<Mesh> crown = MakeCrownMesh();
    std::shared_ptr<Mesh> fisherman = MakeFishermanMesh();
    std::shared_ptr<Mesh> paddleBoat = MakePaddleBoatMesh();
    std::shared_ptr<Material> paddlePaint = MakeBoatMaterial(BoatLooks().front());
    // A whole boat model of the first look at stage 0 is made here just to read where its crew
    // sits; the rest of it is dropped.
    Vec3 crewSpot = MakeBoatModel(BoatLooks().front(), 0).crewSpot;
    Template pickedUp =
        BurstEffect("pickedUpVFX", {.count = 18,
                                    .speed = 9,
                                    .size = 0.7f,
                                    .lifetime = 0.7f,
                                    .tints = {Color::white, Color::Hex(0xBFEFFF), Color::Hex(0xFFE16B)}});
    Template transform =
        BurstEffect("transformVFX", {.count = 40,
                                     .speed = 16,
                                     .spread = 4,
                                     .size = 1.4f,
                                     .lifetime = 1,
                                     .tints = {Color::white, Color::Hex(0xFFD23F), Color::Hex(0x7FE7FF)}});
    Template sharkTransform =
        BurstEffect("sharkTransformVFX", {.count = 60,
                                          .speed = 24,
                                          .spread = 8,
                                          .size = 2.2f,
                                          .lifetime = 1.3f,
                                          .tints = {Color::Hex(0xFF4B4B), Color::Hex(0xB0122A), Color::white}});
};

// The name and level over the avatar, and Mordax's health under them.
void AddInfoDisplay(SceneObject& avatar, PlayerBehavior& player) {
    // The offset is given twice: as the local position while the tag is still a child of the
    // avatar, and to the constraint, which keeps the tag over the avatar once it has left it.
    // Change both together, or the tag will jump.
    SceneObject& info = avatar.AddChild("infoDisplay", {.position = MatchEntities::nameTagOffset});
    info.Add<PositionConstraint>(Handle<SceneObject>(&avatar), MatchEntities::nameTagOffset);
    player.infoDisplay = info;
    // Level in the world whichever way the avatar faced when the tag left it.
    info.Add<FaceCamera>().initialRotation = {};
    // At 10 layout units to a world unit, this canvas covers 32 by 15 units of the world.
    SceneObject& canvas = AddFloatingCanvas(info, "tag", {320, 150});
    player.playerNameText = AddFloatingText(canvas, "playerNameText", "", 44, {260, 60}, {20, 30});
    ImageWidget& badge = AddRoundedImage(canvas, "levelBadge", mainTheme.panel, 24);
    badge.Rectangle().Pin(Anchor::center, {-130, 30}).SetSizeDelta({56, 56});
    player.boatLevelText = AddFloatingText(badge.Object(), "boatLevelText", "1", 38, {56, 56}, {});

    WidgetRect& bar = AddRect(canvas, "healthBar", {240, 26});
    bar.Pin(Anchor::center, {0, -30});
    AddRoundedImage(bar.Object(), "track", mainTheme.outline.WithAlpha(0.75f), 12);
    ImageWidget& fill = AddRoundedImage(bar.Object(), "fill", Color::Hex(0xFF3B3B), 12);
    // The slider is used as a gauge: it is not interactable, so players cannot drag it, and the
    // match moves it through player.healthBar.
    player.healthBar = bar.Object().AddWith<Slider>([&](Slider& slider) {
        slider.fill = fill.Rectangle();
        slider.interactable = false;
        slider.SetValue(1); // Full until the first hit.
    });
}

// The first three fields take what AddSound returns, at a fixed pitch. The other four take the
// RandomizePitch that AddPitchedSound returns, and must be played through it for the pitch to
// vary.
void AddSounds(SceneObject& avatar, PlayerBehavior& player) {
    SceneObject& sounds = avatar.AddChild("sounds");
    player.sizeUpSFX = AddSound(sounds.AddChild("sizeUp"), Sound::LevelUp);
    player.crownSFX = AddSound(sounds.AddChild("crown"), Sound::Crown);
    player.dashSFX = AddSound(sounds.AddChild("dash"), Sound::Dash);
    player.pickUpSFX = AddPitchedSound(sounds, "pickUp", Sound::PickUp);
    player.fireSFX = AddPitchedSound(sounds, "fire", Sound::Shot);
    player.heavyBulletSFX = AddPitchedSound(sounds, "heavyBullet", Sound::HeavyShot);
    player.mouthOpenSFX = AddPitchedSound(sounds, "mouthOpen", Sound::Bite);
}

// Runs once for each avatar. PlayerBehavior has to be added before the helpers below are called,
// since they write the parts they make straight into its fields.
void BuildAvatar(SceneObject& avatar, const AvatarLooks& looks, const MatchTables& tables) {
    avatar.SetLayer(MatchLayers::avatar);
    avatar.Add<NetEntity>().stateType = &TypeFactory<PlayerState>::Instance();
    auto& controller = avatar.Add<CharacterController>(MatchEntities::avatarRadius);
    PlayerBehavior& player = avatar.Add<PlayerBehavior>();
    player.characterController = controller;
    player.actionSliderTemplate = ActionArcTemplate();
    player.gameConfig = tables.gameConfig;
    player.growingData = tables.growth;
    player.colors = tables.colors;

    SceneObject& radar = avatar.AddChild("radar");
    radar.SetLayer(MatchLayers::radar);
    radar.SetLocalScale(MatchEntities::radarScale);
    // A trigger on a child and layer of its own, so that the radar notices what comes within reach
    // without pushing it, while the CharacterController alone gives the avatar its body.
    radar.Add<SphereCollider>(MatchEntities::radarRadius).isTrigger = true;
    player.radar = radar.Add<Radar>();
    MatchEntities::DressRadar(*player.radar);

    // The fisherman is a child of the avatar itself and not of a boat, so hiding or swapping a
    // boat leaves him in place.
    player.fisherman = avatar.AddChild("fisherman", {.position = looks.crewSpot});
    player.fisherman->Add<MeshRenderer>(looks.fisherman);
    // Rowed while the boat is waiting to come back; the match shows it.
    SceneObject& paddle = avatar.AddChild("paddleBoat");
    paddle.Add<MeshRenderer>(looks.paddleBoat, looks.paddlePaint);
    // The blob is a tenth longer than the boat, so that it shows past the bow and the stern.
    paddle.Add<BlobShadow>().size = {2.2f, paddleBoatLength * 1.1f};
    paddle.SetActive(false);
    player.paddleBoat = paddle;
    SceneObject& shadow = avatar.AddChild("sharkShadow");
    shadow.Add<BlobShadow>().size = {6, 24};
    shadow.SetActive(false);
    player.sharkShadow = shadow;

    AddInfoDisplay(avatar, player);
    // Like the name tag, the crown has its offset both as a local position and in a constraint,
    // and the two must agree.
    SceneObject& crown = avatar.AddChild("crown", {.position = MatchEntities::crownOffset});
    crown.Add<MeshRenderer>(looks.crown);
    crown.Add<PositionConstraint>(Handle<SceneObject>(&avatar), MatchEntities::crownOffset);
    // Leant away from the camera, which looks down steeply, so that it shows its band and points, not its top.
    crown.Add<FaceCamera>().initialRotation = {44, 0, 0};
    crown.SetActive(false);
    player.crown = crown;

    // The base sits at the avatar, 0.2 above its origin, and the chevron hangs from it at an
    // offset, so turning the base swings the chevron round the avatar. Only the base is switched
    // off; showing it brings the chevron back with it.
    SceneObject& arrowBase = avatar.AddChild("arrowBase");
    arrowBase.Add<PositionConstraint>(Handle<SceneObject>(&avatar), Vec3{0, 0.2f, 0});
    arrowBase.SetActive(false);
    player.arrowBase = arrowBase;
    // The distance comes from the behaviour's own arrowBoatPos, so the place it starts in follows
    // that field's default.
    player.arrow = arrowBase.AddChild("arrow", {.position = player.arrowBoatPos});
    player.arrow->Add<MeshRenderer>(looks.arrow);

    player.pickupDropper = avatar.AddWith<ArcSpawner>([](ArcSpawner& dropper) {
        dropper.pickupTemplates = SwimmerTemplates::All();
        dropper.spawnAmount = 3;
        dropper.verticalSpeed = 6;
        dropper.verticalSpeedOffset = 2;
        dropper.displacementTime = 0.8f;
        dropper.displacementTimeOffset = 0.2f;
    });
    // These are templates, not objects: nothing of the effects is in the scene until the match
    // makes one from them.
    player.pickedUpvfx = looks.pickedUp;
    player.transformvfx = looks.transform;
    player.sharkTransformVFX = looks.sharkTransform;
    AddSounds(avatar, player);
}

} // namespace

// BuildAvatar uses this for a new avatar's radar. The stage is set first, so that DressGun is
// given a radar that already carries it.
void MatchEntities::DressRadar(Radar& radar) {
    radar.evo = 1; // The first stage's gun.
    Weapons::DressGun(radar);
}

// The tables are loaded when this is called, not when an avatar is built, so a template keeps the
// values it was made with. The recipe holds both shared pointers, which keeps the looks and tables
// alive as long as the template.
Template MatchEntities::Avatar() {
    auto looks = std::make_shared<const AvatarLooks>();
    auto tables = std::make_shared<const MatchTables>(MatchTables::Load());
    return {"Player", [looks, tables](SceneObject& avatar) { BuildAvatar(avatar, *looks, *tables); }};
}
