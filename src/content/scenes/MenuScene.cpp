#include "content/scenes/MenuScene.h"

#include "content/models/SharkModels.h"
#include "content/models/SharkMotion.h"
#include "content/scenes/SeaView.h"
#include "content/screens/BoostTimers.h"
#include "content/screens/Builders.h"
#include "content/screens/Dialogs.h"
#include "content/screens/LoadingScreen.h"
#include "content/sounds/Sounds.h"
#include "flow/launcher/Match.h"
#include "flow/lobby/Lobby.h"
#include "flow/lobby/LobbyBoostTimer.h"
#include "flow/services/GameServices.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataFile.h"
#include "platform/localization/Localization.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Resources.h"
#include "platform/render/Trail.h"
#include "platform/scene/Scenes.h"
#include "ui/lobby/LobbySwimmer.h"

namespace {

// The lobby shows its models at twenty times their size, so that they read at a glance under the title.
constexpr float lobbySharkScale = 20;

void AddLobbyShark(Scene& scene) {
    const SharkLook& look = SharkLooks().front();
    SceneObject& shark = scene.Add("lobbyShark");
    SceneObject& body = shark.AddChild("body", {.scale = Vec3::one * lobbySharkScale});
    body.Add<MeshRenderer>(MakeSharkMesh(look), MakeSharkMaterial(look));
    shark.Add<Animator>(MakeSharkMotion("body"));

    // A wake on the water behind it, and its shadow below.
    Trail& wake = shark.Add<Trail>();
    wake.material = Material::Effect(Resources::Foam());
    wake.surfaceHeight = 0.1f;
    wake.lifetime = 2.5f;
    wake.startWidth = 6;
    wake.endWidth = 16;
    wake.textureLength = 24;
    wake.startColor = Color::white.WithAlpha(0.65f);
    shark.Add<BlobShadow>().size = Vec2{0.3f, 1.1f} * lobbySharkScale;
    shark.AddWith<LobbySwimmer>([](LobbySwimmer& swimmer) {
        swimmer.center = {0, 0, -8};
        swimmer.width = 70;
        swimmer.depth = 30;
    });
}

// The match launcher wakes right after the services: it starts the login that the lobby waits for.
void AddMatch(Scene& scene) {
    scene.Add("Match").AddWith<Match>([](Match& match) {
        match.gameConfig = std::make_shared<const GameConfig>(LoadDataFile<GameConfig>("game_config.json"));
        match.skinsConfig = std::make_shared<const SkinsConfig>(LoadDataFile<SkinsConfig>("skins.json"));
    });
}

} // namespace

void BuildMenuScene(Scene& scene) {
    AddServicesInitializer(scene);
    AddMatch(scene);
    // Before every screen of the lobby, since it opens their bus.
    scene.Add("Lobby").Add<Lobby>();
    AddSeaView(scene);
    AddLobbyShark(scene);

    SceneObject& lobby = scene.Add("LobbyCanvas");
    AddScreenCanvas(lobby);
    AddSoundOnWake(lobby, Sound::LobbyMusic);
    AddTitle(lobby, "title", Translate("Title/Txt_Title")).Rectangle().Pin(Anchor::top, {0, -300});
    AddBoostTimer(lobby, "coinBoostTimer", "Coins").Object().Get<WidgetRect>().Pin(Anchor::topLeft, {40, -40});
    AddBoostTimer(lobby, "expBoostTimer", "Exp").Object().Get<WidgetRect>().Pin(Anchor::topLeft, {40, -170});

    AddLoadingScreen(scene.Add("loadingScreen"));
    AddDialogPanel(scene.Add("dialogPanel"));
}
