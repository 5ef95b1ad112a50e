/*
 * Builds a whole run in one pass: the Add calls return references that later steps pass on, so the
 * order of the statements matters. The HUD's view comes early and gives its object and sub-views
 * to the joystick, the end screens, the tutorial, the threat meter and the chest. The managers and
 * spawners follow, and the MordaxModeManager component comes last, taking the references gathered
 * on the way. Tuning data comes from the configs' Load calls, and what is spawned during the run
 * is passed on as templates.
 */
#include "content/scenes/MordaxModeScene.h"

#include "content/models/MeshKit.h"
#include "content/scenes/SharedLoadout.h"
#include "content/screens/AchievementToast.h"
#include "content/screens/JoystickPanel.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/MordaxEndScreen.h"
#include "content/screens/MordaxHud.h"
#include "content/screens/StageOnboardingScreen.h"
#include "content/screens/StagePictures.h"
#include "content/templates/MatchCamera.h"
#include "content/templates/NamedTemplates.h"
#include "content/templates/RunConsumables.h"
#include "content/templates/RunLayers.h"
#include "content/templates/RunSharkTemplates.h"
#include "core/behaviours/DisableTimed.h"
#include "flow/services/GameServices.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/SkinsConfig.h"
#include "mordaxmode/actors/ArcSpawner.h"
#include "mordaxmode/actors/CoinManager.h"
#include "mordaxmode/actors/SharkGrowthConfig.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "mordaxmode/run/PoolManager.h"
#include "mordaxmode/run/Spawner.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "mordaxmode/run/SunkenChestManager.h"
#include "mordaxmode/run/ThreatLevelManager.h"
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "mordaxmode/run/ThreatLevelsConfig.h"
#include "platform/data/DataFile.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "ui/loading/LoadingScreenView.h"
#include "ui/match/FollowCam.h"
#include "ui/mordaxmode/StageOnboardingManager.h"

namespace {

constexpr float waveSeconds = 2.5f;

// The drop table of the run's power-ups: the wave and the extra time are the rarest.
const std::vector<std::pair<std::string_view, int32_t>> powerUpWeights{
    {"run/powerups/ScoreMult", 20},  {"run/powerups/CoinMult", 20}, {"run/powerups/Invulnerability", 15},
    {"run/powerups/HealthDrop", 20}, {"run/powerups/Magnet", 15},   {"run/powerups/TsunamiWave", 10},
    {"run/powerups/ExtraTime", 10}};

// Tags the object as the main camera and leaves the following to AddRunFollowCam, whose FollowCam
// is returned so that the manager can be given it as mainCam.
FollowCam& AddCamera(Scene& scene) {
    SceneObject& object = scene.Add("MainCamera");
    object.tag = Camera::mainTag;
    object.Add<Camera>().fieldOfView = 80;
    return AddRunFollowCam(object);
}

// A glowing ring on the water, of radius 1: the manager scales both effects with the shark.
SceneObject& AddRingEffect(Scene& scene, std::string name, Color color, float tube) {
    // Radius 1 makes the object's scale equal to the ring's radius: at a scale of 6 the ring has a
    // radius of 6. FitBounds has to follow AddTorus, since the bounds come from the mesh's
    // vertices.
    auto mesh = std::make_shared<Mesh>();
    AddTorus(*mesh, 1, tube, 32, 4, {.color = color, .glow = 255});
    mesh->FitBounds();
    SceneObject& effect = scene.Add(std::move(name));
    effect.Add<MeshRenderer>(mesh);
    // Starts switched off, so nothing shows until the ring is switched on through the reference
    // that the manager gets below.
    effect.SetActive(false);
    return effect;
}

} // namespace

void BuildMordaxModeScene(Scene& scene) {
    Physics::SetLayerTable(RunLayers::Table());
    AddServicesInitializer(scene);
    // The manager wakes before anything that uses the run's bus or its pools; its fields are set at the end.
    SceneObject& managerObject = scene.Add("MordaxModeManager");

    FollowCam& camera = AddCamera(scene);
    SceneObject& canvas = scene.Add("MordaxModeCanvas");
    // The view is the hub of the HUD: the joystick hangs from its object, and the threat meter's
    // and the chest's views are read from its fields further down, so it has to be built before
    // them.
    MordaxModeView& view = AddMordaxHud(canvas);
    AddJoystickPanel(view.Object());
    // Drawn first, so that every button of the HUD lies over it and gets its touch.
    view.Object().FindChild("joyStickPanel")->SetSiblingIndex(0);
    AddMordaxEndScreens(canvas, view);
    StageOnboardingManager& tutorial = AddStageOnboarding(canvas, view);
    SceneObject& loading = scene.Add("loadingScreen");
    // Shown while the scene is still being built, so the run starts covered; the view gets the
    // object next, as its loadingScreen.
    AddLoadingScreen(loading).Show();
    view.loadingScreen = loading;
    AddAchievementToast(scene.Add("achievementToast"));

    // ThreatLevelManager and PoolManager both get NamedTemplate as a function and not finished
    // templates, so they can look templates up by name themselves.
    auto& threat = scene.Add("ThreatLevelManager").AddWith<ThreatLevelManager>([&](ThreatLevelManager& made) {
        made.levelsConfig = std::make_shared<const ThreatLevelsConfig>(ThreatLevelsConfig::Load());
        made.findTemplate = NamedTemplate;
        made.alertHolder = view.Object();
        made.threatLevelView = view.threatLevelView;
    });
    auto& pools = scene.Add("PoolManager").AddWith<PoolManager>([](PoolManager& made) {
        made.config = std::make_shared<const InitialPoolsConfig>(InitialPoolsConfig::Load());
        made.findTemplate = NamedTemplate;
    });

    SceneObject& coinThrower = scene.Add("CoinManager");
    coinThrower.AddWith<ArcSpawner>([](ArcSpawner& spawner) {
        spawner.pickupTemplates = {NamedTemplate("run/Coin")};
        spawner.verticalSpeed = 4;
        spawner.spawnRadius = 6;
    });
    auto& coins = coinThrower.Add<CoinManager>();
    auto& chest = scene.Add("SunkenChestManager").AddWith<SunkenChestManager>([&](SunkenChestManager& made) {
        made.chestTemplate =
            RunConsumables::Chest(std::make_shared<const SunkenChestConfig>(SunkenChestConfig::Load()));
        made.sunkenChestView = view.sunkenChestView;
    });
    scene.Add(RunConsumables::Magnet());

    auto& pickUpSpawner = scene.Add("PickUpSpawner").Add<Spawner>();
    auto& enemySpawner = scene.Add("EnemySpawner").Add<Spawner>();

    SceneObject& wave = AddRingEffect(scene, "vfx_tidalWave", Color::Hex(0xBFEFFF), 0.08f);
    wave.AddWith<DisableTimed>([](DisableTimed& timer) { timer.disableAfterSeconds = waveSeconds; });
    // The manager turns the shield off itself when its power-up ends.
    SceneObject& shield = AddRingEffect(scene, "vfx_invincibility", Color::Hex(0xFFD54A), 0.12f);

    // Everything captured here was made above, and the lambda holds it by reference, so this call
    // has to stay last: moved up, it would name things that do not exist yet. The object itself
    // dates from the top of the function.
    managerObject.AddWith<MordaxModeManager>([&](MordaxModeManager& manager) {
        manager.playerLoadout = SharedLoadout();
        manager.stageUnlocksConfig = std::make_shared<const StageUnlocksConfig>(StageUnlocksConfig::Load());
        manager.stagePicture = StagePicture;
        manager.playerTemplate = RunSharkTemplates::Shark(
            std::make_shared<const SkinsConfig>(RunSharkTemplates::Skins(LoadDataFile<SkinsConfig>("skins.json"))),
            std::make_shared<const SharkGrowthConfig>(SharkGrowthConfig::Load()));
        manager.ui = view;
        manager.mainCam = camera;
        manager.baseGameTime = 60;
        manager.threatLevelManager = threat;
        manager.poolManager = pools;
        manager.onboardingManager = tutorial;
        manager.coinManager = coins;
        manager.sunkenChestManager = chest;
        // The loaded config is resolved here, with NamedTemplate as the lookup, so the manager
        // gets finished SpawnTables and not the config itself.
        manager.stagesConfig =
            std::make_shared<const SpawnTables>(ThreatLevelSpawnsConfig::Load().Resolve(NamedTemplate));
        manager.pickUpSpawner = pickUpSpawner;
        manager.enemySpawner = enemySpawner;
        manager.pickupSpawnCap = 25;
        manager.enemySpawnCap = 6;
        manager.powerUpDropRate = 12;
        // A power-up whose template is not found is left out together with its weight. All seven
        // weights add up to 110, so TsunamiWave has 10 in 110, about 9%; were Magnet missing, the
        // total would be 95 and the same 10 would be about 10.5%.
        for (const auto& [name, weight] : powerUpWeights)
            if (Template powerUp = NamedTemplate(name))
                manager.powerUps.push_back({std::move(powerUp), weight});
        manager.vfx_tidalWave = wave;
        manager.vfx_invincibility = shield;
        manager.onPowerUpGainedVibration = HapticType::MediumImpact;
    });
}
