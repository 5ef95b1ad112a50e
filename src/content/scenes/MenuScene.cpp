#include "content/scenes/MenuScene.h"

#include "content/models/BoatModels.h"
#include "content/models/SharkModels.h"
#include "content/models/SharkMotion.h"
#include "content/scenes/MatchSceneObjects.h"
#include "content/scenes/SeaView.h"
#include "content/scenes/SharedLoadout.h"
#include "content/screens/AchievementToast.h"
#include "content/screens/BonusPopup.h"
#include "content/screens/BoostTimers.h"
#include "content/screens/Builders.h"
#include "content/screens/ChallengesWindow.h"
#include "content/screens/ChestWindow.h"
#include "content/screens/Dialogs.h"
#include "content/screens/LeaderboardWindow.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/LobbyMenu.h"
#include "content/screens/LobbyOnboarding.h"
#include "content/screens/LobbyScreen.h"
#include "content/screens/LoginCalendar.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/SkinsWindow.h"
#include "content/screens/StageSelect.h"
#include "content/screens/UpgradesWindow.h"
#include "content/sounds/Sounds.h"
#include "content/templates/EntityParts.h"
#include "content/templates/NamedTemplates.h"
#include "flow/launcher/Match.h"
#include "flow/lobby/Lobby.h"
#include "flow/lobby/LobbyBoostTimer.h"
#include "flow/lobby/LobbyFramePace.h"
#include "flow/services/GameServices.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/animation/Animator.h"
#include "platform/base/Describe.h"
#include "platform/data/DataFile.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "ui/common/DialogPanel.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/loading/LoadingScreenView.h"
#include "ui/lobby/ExperienceView.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"
#include "ui/lobby/LobbySwimmer.h"
#include "ui/lobby/LobbyView.h"
#include "ui/lobby/SettingsPanel.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/lobby/StageToastsView.h"
#include "ui/lobby/daily/DailyRewardView.h"
#include "ui/lobby/onboarding/OnboardingManager.h"
#include "ui/lobby/onboarding/ReactiveOnboardingView.h"
#include "ui/lobby/upgrades/PowerUpUpgradingView.h"

namespace {

// The models are made the first time a skin is shown, and shared by every copy of its template.
template <class Made>
auto Lazily(std::function<Made()> make) {
    return [make = std::move(make), made = std::make_shared<std::optional<Made>>()]() -> const Made& {
        if (!*made)
            *made = make();
        return **made;
    };
}

Template LobbySharkTemplate(const SharkLook& look) {
    using Looks = std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Material>>;
    auto looks = Lazily<Looks>([&look] { return Looks{MakeSharkMesh(look), MakeSharkMaterial(look)}; });
    SharedAnimatorGraph motion = MakeSharkMotion("body");
    return {"LobbyShark_" + look.name, [looks, motion](SceneObject& shark) {
                const auto& [mesh, material] = looks();
                shark.AddChild("body").Add<MeshRenderer>(mesh, material);
                shark.Add<Animator>(motion);
                shark.Add<BlobShadow>().size = {0.3f, 1.1f};
            }};
}

Template LobbyBoatTemplate(const BoatLook& look) {
    using Looks = std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Material>>;
    auto looks = Lazily<Looks>([&look] { return Looks{MakeBoatModel(look, 0).mesh, MakeBoatMaterial(look)}; });
    return {"LobbyBoat_" + look.name, [looks](SceneObject& boat) {
                const auto& [mesh, material] = looks();
                boat.AddChild("hull").Add<MeshRenderer>(mesh, material);
                boat.Add<BlobShadow>().size = Vec2{0.45f, 1.1f} * boatLength;
            }};
}

// Each skin gets its lobby model from its look; the device shark, whose looks go by the phone, is given its own.
void AddLobbyModels(GameModeSelection& selection) {
    for (const SharkLook& look : SharkLooks())
        if (const auto skin = ParseEnum<SharkSkinType>(look.name))
            selection.lobbySharkSkins[*skin] = LobbySharkTemplate(look);
    for (const BoatLook& look : BoatLooks())
        if (const auto skin = ParseEnum<BoatSkinType>(look.name))
            selection.lobbyBoatSkins[*skin] = LobbyBoatTemplate(look);
    selection.lobbyDroidShark = LobbySharkTemplate(SharkLookNamed("DeviceMordaxAndroid"));
    selection.lobbyMacShark = LobbySharkTemplate(SharkLookNamed("DeviceMordaxIos"));
}

// Where the models stand on the water, in the part of the view between the name field and the modes. The one shark
// alone swims its lazy loop; side by side, the shark circles nothing and the boat faces it.
SceneObject& AddStands(Scene& scene, GameModeSelection& selection) {
    SceneObject& geometry = scene.Add("initialGeometry");
    SceneObject& single = geometry.AddChild("singleShark", {.position = {0, 0, 8}});
    single.AddWith<LobbySwimmer>([](LobbySwimmer& swimmer) {
        swimmer.center = {0, 0, 8};
        swimmer.width = 56;
        swimmer.depth = 22;
    });
    // A wake on the water behind the swimming shark, in world units.
    EntityParts::AddWake(single,
                         {.startWidth = 6, .endWidth = 16, .lifetime = 2.5f, .textureLength = 24, .opacity = 0.65f});

    selection.singleShark = single;
    selection.singleBoat = geometry.AddChild("singleBoat", {.position = {0, 0, 8}, .rotation = Quat::Euler(0, 135, 0)});
    selection.dualShark = geometry.AddChild("dualShark", {.position = {-16, 0, 12}, .rotation = Quat::Euler(0, 60, 0)});
    selection.dualBoat = geometry.AddChild("dualBoat", {.position = {20, 0, 6}, .rotation = Quat::Euler(0, -135, 0)});
    return geometry;
}

// The match launcher wakes right after the services: it starts the login that the lobby waits for.
Match& AddMatch(Scene& scene) {
    return scene.Add("Match").AddWith<Match>([](Match& match) {
        match.gameConfig = std::make_shared<const GameConfig>(LoadDataFile<GameConfig>("game_config.json"));
        match.skinsConfig = std::make_shared<const SkinsConfig>(LoadDataFile<SkinsConfig>("skins.json"));
        match.skinTemplates = NamedTemplate;
        match.loadoutConfig = SharedLoadout();
    });
}

} // namespace

void BuildMenuScene(Scene& scene) {
    // The lobby listens to the game-mode choice, so the choice wakes first.
    AddServicesInitializer(scene);
    Match& match = AddMatch(scene);
    auto& selection = scene.Add("GameModeSelection").Add<GameModeSelection>();
    SceneObject& lobbyObject = scene.Add("Lobby");
    auto& lobby = lobbyObject.Add<Lobby>();
    auto& view = lobbyObject.Add<LobbyView>();
    lobbyObject.Add<LobbyFramePace>();

    AddSeaView(scene);
    AddLobbyModels(selection);
    SceneObject& geometry = AddStands(scene, selection);

    SceneObject& canvas = scene.Add("LobbyCanvas");
    AddSoundOnWake(canvas, Sound::LobbyMusic);
    lobby.sharkPointsPanel = AddLobbyScreen(canvas, view, selection);
    const LobbyMenu menu = AddLobbyMenu(canvas);
    // The room windows stand over the side menus, which would otherwise cover their close buttons on a tall screen.
    for (SceneObject* window : {&view.hostRoomWindow->Object(), &view.joinRoomWindow->Object()})
        window->SetSiblingIndex(canvas.ChildCount());
    // Under the windows, so that a window opened from a lifted button stands above the walkthrough.
    const Handle<OnboardingManager> walkthrough = AddLobbyWalkthrough(canvas, view, menu);
    view.reactiveOnboardingView = AddUpgradesTip(canvas, menu);
    AddSkinsWindow(canvas, menu, SharedLoadout());
    AddRewardsWindow(canvas);
    const StageUnlocksConfig stages = StageUnlocksConfig::Load();
    const Handle<StageSelectView> stagePicker = AddStageSelectWindow(canvas, stages);
    const Handle<StageToastsView> stageToasts = AddStageToasts(canvas, stages);
    AddBoostTimer(canvas, "coinBoostTimer", "Coins").Object().Get<WidgetRect>().Pin(Anchor::topLeft, {40, -40});
    AddBoostTimer(canvas, "expBoostTimer", "Exp").Object().Get<WidgetRect>().Pin(Anchor::topLeft, {40, -170});
    view.SkinMenuButton = *menu.skins;
    view.UpgradeMenuButton = *menu.upgrades;
    view.SettingsButton = *menu.settings;
    view.powUpUpgradeWindow = AddUpgradesWindow(canvas, SharedLoadout()).Object().Get<ViewTransitionEvents>();
    AddBonusPopup(canvas, menu);
    AddLeaderboardWindow(canvas, menu);
    lobby.settings = AddSettingsWindow(canvas, menu);
    AddChallengesWindow(canvas, menu);
    AddChestWindow(canvas, menu);
    lobby.dailyRewardView = AddLoginCalendar(canvas);

    // Outside the lobby's canvas, and the dialog above the loading screen.
    view.loadingScreen = AddLoadingScreen(scene.Add("loadingScreen"));
    DialogPanel& dialog = AddDialogPanel(scene.Add("dialogPanel"));
    // For the lobby and for the match that plays beside it.
    AddAchievementToast(scene.Add("achievementToast"));
    AddMatchSceneObjects(scene, match, lobbyObject, dialog);

    lobby.match = match;
    lobby.dialogPanel = dialog;
    lobby.matchmakingserv = MatchmakingService();
    view.stageSelect = stagePicker;
    view.stageToasts = stageToasts;
    view.onboarding = walkthrough;
    lobby.loadoutConfig = SharedLoadout();
    selection.loadout = lobby.loadoutConfig;
    lobby.gameModeSelection = selection;
    lobby.ui = view;
    lobby.initialGeometry = geometry;
}
