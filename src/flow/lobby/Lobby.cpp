#include "flow/lobby/Lobby.h"

#include "core/behaviours/Waits.h"
#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/Services.h"
#include "flow/services/Service.h"
#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RatingService.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/lobby/SettingsPanel.h"
#include "ui/lobby/daily/DailyRewardView.h"
#include "ui/lobby/onboarding/ReactiveOnboardingView.h"

#include <chrono>

namespace {

constexpr std::string_view nicknameKey = "Nickname";

// Only names of this family reach the backend's board; any other name stays on the device.
constexpr std::string_view publishedNameMark = "Qeld";

std::string ModeTitle(GameMode mode) {
    const char* term = [&] {
        switch (mode) {
        case GameMode::SharkOnly:
            return "Btn_Mordax";
        case GameMode::BoatOnly:
            return "Btn_Hunter";
        case GameMode::PrivateClassic:
            return "Btn_Local";
        case GameMode::Rampage:
            return "Btn_MordaxMode";
        default:
            return "Btn_KingOfTheSea";
        }
    }();
    return Services::GetTranslationByID(Services::LocalizationTab::GameModes, term);
}

} // namespace

void Lobby::OnWake() {
    if (links.openLobbyBus)
        links.openLobbyBus();
    ui->inputField->editEnded.Clear();
    if (dailyRewardView)
        dailyRewardView->Init();
    if (ui->reactiveOnboardingView)
        ui->reactiveOnboardingView->Init();
    InitRateBox();
    InitNameInputField();
    InitGameMode();
    if (links.subscribeStageChanged)
        links.subscribeStageChanged(Handler<StageType>(this, &Lobby::OnStageChanged));
    if (settings)
        settings->Init();
    InitPowUpUpgradingView();
    Start(WaitForBackendLogin());
}

void Lobby::OnStart() {
    if (AudioManager* audio = Service::GetAudioManager())
        audio->Init();
    if (links.initStageToasts)
        links.initStageToasts();
    if (links.subscribeSharkSkinSelected) {
        links.subscribeSharkSkinSelected(Handler<const std::shared_ptr<Material>&>(this, &Lobby::OnSharkSkinSelected));
        if (gameModeSelection)
            links.subscribeSharkSkinSelected(Handler<const std::shared_ptr<Material>&>(
                gameModeSelection.Get(), &GameModeSelection::OnSharkSkinSelected));
    }
    if (links.subscribeSkinsSelected && gameModeSelection)
        links.subscribeSkinsSelected(Action(gameModeSelection.Get(), &GameModeSelection::SetLobbySkin));
}

void Lobby::OnSharkSkinSelected(const std::shared_ptr<Material>& material) {
    if (loadoutConfig && material)
        loadoutConfig->colorSwap.assign(material->palette.begin(), material->palette.end());
}

void Lobby::OnStageChanged(StageType stage) {
    if (loadoutConfig)
        loadoutConfig->map = stage;
}

void Lobby::OnLateFrame() {
    // While a text field is being edited, Back only ends the edit.
    const Input& input = Engine::Get<Input>();
    if (input.BackWentDown() && !input.IsTypingThisStep() && !EscapeButtonPressed->IsEmpty())
        EscapeButtonPressed->Invoke();
}

// --- Rate prompt

void Lobby::InitRateBox() {
    auto* rating = Engine::Find<RatingService>();
    if (!rating)
        return;
    const bool onIphone = Engine::Get<Device>().RunsOn() == Platform::IPhone;
    rating->Configure({
        .conditions = {.needsInternet = true,
                       .minSessions = 0,
                       .minCustomEvents = 2,
                       .delayAfterInstall = 0,
                       .delayAfterLaunch = 1,
                       .postponeCooldown = 48 * 60 * 60},
        .storeLink = Engine::Get<Settings>().Get(onIphone ? "appStoreLink" : "playStoreLink"),
        .prefersSystemDialog = onIphone,
        .isDebugging = true,
    });
}

void Lobby::ClearRate() {
    if (auto* rating = Engine::Find<RatingService>())
        rating->ClearStatistics();
}

// --- Nickname

void Lobby::InitNameInputField() {
    TextField& field = *ui->inputField;
    if (Prefs::HasKey(nicknameKey))
        field.SetText(Prefs::GetString(nicknameKey));
    // Known by object and method, so the second set-up after the login replaces the first.
    field.editEnded.Remove(Handler<const std::string&>(this, &Lobby::SavePlayerNickname));
    field.editEnded.Add(Handler<const std::string&>(this, &Lobby::SavePlayerNickname));

    Account* account = Service::GetAccount();
    if (account && *Account::isLoggedIn && field.Text().find(publishedNameMark) != std::string::npos)
        account->UpdateUserDisplayName(field.Text(), {}, [](const BackendError& error) {
            Log::Message("Display name not set: " + BackendExt::GetFormattedError(error));
        });
}

void Lobby::SavePlayerNickname(const std::string& name) {
    Prefs::SetString(nicknameKey, name);
}

Routine Lobby::WaitForBackendLogin() {
    co_await WaitUntilWithTimeout([] { return *Account::isLoggedIn; }, loginWaitSeconds);
    if (Progress* progress = Service::GetProgress())
        progress->GetConsecutiveDays();
    InitNameInputField();
}

// --- Power-up upgrades

void Lobby::InitPowUpUpgradingView() {
    if (ui->UpgradeMenuButton && ui->powUpUpgradeWindow)
        ui->UpgradeMenuButton->clicked.Add(ui->powUpUpgradeWindow,
                                           [window = ui->powUpUpgradeWindow] { window->PlayIntro(); });
}

// --- Game mode

void Lobby::InitGameMode() {
    if (gameModeSelection)
        gameModeSelection->GameModeChanged.Add(Handler<GameMode>(this, &Lobby::OnGameModeChanged));
    // A new player starts in Mordax mode, whatever was stored before.
    if (!Prefs::HasKey("LobbyOnboardingComplete"))
        Prefs::SetInt("SelectedGameMode", static_cast<int>(GameMode::Rampage));
}

void Lobby::OnGameModeChanged(GameMode mode) {
    ui->playButton->clicked.Clear();
    ui->joinButton->clicked.Clear();
    ui->hostButton->clicked.Clear();
    CreateMatchmaking();
    ui->modeTxt->text = ModeTitle(mode);

    switch (mode) {
    case GameMode::Classic:
    case GameMode::SharkOnly:
    case GameMode::BoatOnly:
        ui->playButton->interactable = links.CanPlayQuickly();
        ui->ShowQuickplayButton(Action(this, [this, mode] { StartQuickPlay(mode); }));
        break;
    case GameMode::PrivateClassic:
        ui->hostButton->interactable = links.CanHost();
        ui->joinButton->interactable = links.CanJoin();
        ui->ShowPrivateMatchButtons(Action(this, [this, mode] { StartHosting(mode); }),
                                    Action(this, [this, mode] { ShowJoinRoom(mode); }));
        break;
    case GameMode::Rampage:
        if (links.initOnboarding)
            links.initOnboarding();
        // Until the stage choice and the run are in the game there is nothing to play.
        ui->playButton->interactable = CanPlayRampage();
        ui->ShowQuickplayButton(Action(this, &Lobby::ShowStageChoice));
        break;
    }
}

void Lobby::CreateMatchmaking() {
    // Destroying the session manager leaves its session running, with nobody left to hear from it or end it.
    if (links.killMatchmaking)
        links.killMatchmaking();
    if (links.replaceMatchmaking)
        links.replaceMatchmaking();
}

// --- Mordax mode

bool Lobby::CanPlayRampage() const {
    return loadoutConfig && links.showStageSelect && links.hideStageSelect && Scenes::IsRegistered(mordaxModeScene);
}

void Lobby::ShowStageChoice() {
    ui->playButton->Object().SetActive(false);
    ui->inputField->Object().SetActive(false);
    links.showStageSelect(Action(this, &Lobby::StartRampage), Action(this, &Lobby::CloseStageChoice));
}

void Lobby::StartRampage() {
    // A stored name that no shark has, from an older game or a damaged store, plays the default shark.
    const std::string skin =
        Prefs::HasKey("SelectedSharkSkin") ? Prefs::GetString("SelectedSharkSkin") : EnumName(SharkSkinType{});
    loadoutConfig->powerUpLevels = Progress::GetPowerUpLevels();
    loadoutConfig->sharkSkin = GameModeSelection::SharkSkinNamed(skin);
    ui->ShowLoadingScreen();
    Scenes::Load(std::string(mordaxModeScene));
}

void Lobby::CloseStageChoice() {
    links.hideStageSelect();
    ui->inputField->Object().SetActive(true);
    ui->playButton->Object().SetActive(true);
}

// --- Quick play

void Lobby::StartQuickPlay(GameMode mode) {
    if (mode == GameMode::Classic)
        Log::Message("Launching king of the seas mode");
    if (mode == GameMode::SharkOnly)
        Log::Message("READY TO LAUNCH GAME SUSBSCRIBED!!!!!!!");
    links.subscribeGameInitialized(Action(this, &Lobby::OnLevelIn));
    MuteEverything();
    links.singlePlayer(mode);
    // After the start, since a start that stops a running session drops who listened before it; the session reports
    // itself ready on a later step.
    links.subscribe(SessionSignal::ReadyToLaunchGame, links.launchGame);
    if (mode == GameMode::SharkOnly)
        Log::Message("Launching mordax mode");
    if (mode == GameMode::BoatOnly)
        Log::Message("Launching boat mode");
    ui->ShowLoadingScreen();
}

void Lobby::OnLevelIn() {
    UnmuteEverything();
    ui->HideLoadingScreen();
    ui->HideLobbyUI();
    ClearLobbyScene();
}

// --- Hosting a private room

void Lobby::StartHosting(GameMode mode) {
    Log::Message("Clciked on host button ");
    HostRoomView& room = *ui->hostRoomWindow;
    links.subscribeGuests(room);
    links.subscribeStatus(Handler<const std::string&>(this, &Lobby::OnHostedRoomStatus));
    links.subscribeStatus(Handler<const std::string&>(&room, &HostRoomView::OnStatusChanged));
    links.subscribe(SessionSignal::UnreadyToLaunchGame, Action(&room, &HostRoomView::OnServerUnreadyToLaunchGame));
    links.subscribe(SessionSignal::ReadyToLaunchGame, Action(&room, &HostRoomView::OnServerReadyToLaunchGame));
    links.subscribe(SessionSignal::AllGuestsLoaded, Action(this, &Lobby::UnmuteEverything));
    links.subscribe(SessionSignal::AllGuestsLoaded, Action(this, &Lobby::HideLoadingScreen));

    room.codeLabel->text.clear();
    hostedCode = links.hostPrivateGame(mode);
    ui->ShowHostRoomWindow(Action(this, &Lobby::StartHostedMatch), Action(this, &Lobby::CloseHostRoom));
}

void Lobby::OnHostedRoomStatus(const std::string& status) {
    namespace Texts = ScriptLocalization::LocalMultiplayer;
    TextWidget& code = *ui->hostRoomWindow->codeLabel;
    if (status == Texts::Txt_ServerCreated())
        code.text = hostedCode;
    else if (status.starts_with(Texts::Txt_LostConnectionToServer()))
        code.text.clear();
}

void Lobby::StartHostedMatch() {
    Log::Message("Clicked play ");
    links.subscribeGameInitialized(Action(this, &Lobby::OnHostedLevelIn));
    ui->HideLobbyUI();
    ui->ShowLoadingScreen();
    ClearLobbyScene();
    MuteEverything();
    links.markStarted();
    links.launchGame();
}

void Lobby::OnHostedLevelIn() {
    StopWatchingHostedRoom();
    links.waitUntilAllGuestsAreReady();
}

// The host window stops following the room once the match has been launched or the room closed.
void Lobby::StopWatchingHostedRoom() {
    HostRoomView& room = *ui->hostRoomWindow;
    links.unsubscribeGuests(room);
    links.unsubscribeStatus(Handler<const std::string&>(this, &Lobby::OnHostedRoomStatus));
    links.unsubscribeStatus(Handler<const std::string&>(&room, &HostRoomView::OnStatusChanged));
    links.unsubscribe(SessionSignal::UnreadyToLaunchGame, Action(&room, &HostRoomView::OnServerUnreadyToLaunchGame));
    links.unsubscribe(SessionSignal::ReadyToLaunchGame, Action(&room, &HostRoomView::OnServerReadyToLaunchGame));
}

void Lobby::CloseHostRoom() {
    links.killMatchmaking();
    StopWatchingHostedRoom();
    links.unsubscribe(SessionSignal::AllGuestsLoaded, Action(this, &Lobby::UnmuteEverything));
    links.unsubscribe(SessionSignal::AllGuestsLoaded, Action(this, &Lobby::HideLoadingScreen));
    ui->HideHostRoomWindow();
}

// --- Joining a private room

void Lobby::ShowJoinRoom(GameMode mode) {
    Log::Message("Clciked on join button ");
    Log::Message("Joining King Of the Seas");
    ui->ShowJoinRoomWindow(Action(this, [this, mode] { JoinRoom(mode); }), Action(this, &Lobby::CloseJoinRoom));
}

void Lobby::JoinRoom(GameMode mode) {
    Log::Message("Clciked on join button inside");
    JoinRoomView& room = *ui->joinRoomWindow;
    // A second press after a refused code would otherwise hear every report twice.
    links.unsubscribeStatus(Handler<const std::string&>(&room, &JoinRoomView::OnStatusChanged));
    links.unsubscribe(SessionSignal::ServerLaunchedGame, Action(this, &Lobby::OnServerLaunchedGame));
    links.unsubscribe(SessionSignal::DisconnectedFromServer, Action(this, &Lobby::DisconnectedAction));
    links.unsubscribe(SessionSignal::MatchStarting, Action(this, &Lobby::OnMatchStarting));

    links.subscribeStatus(Handler<const std::string&>(&room, &JoinRoomView::OnStatusChanged));
    links.subscribe(SessionSignal::ServerLaunchedGame, Action(this, &Lobby::OnServerLaunchedGame));
    links.subscribe(SessionSignal::DisconnectedFromServer, Action(this, &Lobby::DisconnectedAction));
    links.subscribe(SessionSignal::MatchStarting, Action(this, &Lobby::OnMatchStarting));
    links.joinPrivateGame(mode, room.inputField->Text());
}

void Lobby::CloseJoinRoom() {
    JoinRoomView& room = *ui->joinRoomWindow;
    links.unsubscribe(SessionSignal::MatchStarting, Action(this, &Lobby::OnMatchStarting));
    links.unsubscribeStatus(Handler<const std::string&>(&room, &JoinRoomView::OnStatusChanged));
    links.unsubscribe(SessionSignal::ServerLaunchedGame, Action(this, &Lobby::OnServerLaunchedGame));
    links.unsubscribe(SessionSignal::DisconnectedFromServer, Action(this, &Lobby::DisconnectedAction));
    links.killMatchmaking();
    ui->HideJoinRoomWindow();
}

void Lobby::OnServerLaunchedGame() {
    Log::Message("!!!!!!!!!! SERVER LAUNCHED GAME !!!!!!!!!!!!!");
    isGuestMatchLaunched = true;
    MuteEverything();
    links.unsubscribeStatus(Handler<const std::string&>(ui->joinRoomWindow.Get(), &JoinRoomView::OnStatusChanged));
    ui->ShowLoadingScreen();
    Destroy(initialGeometry);
    Log::Message("Server Launched Game");
    if (gameModeSelection)
        gameModeSelection->DestroySkinsInLobby();
    ui->HideLobbyUI();
    links.launchGame();
}

void Lobby::OnMatchStarting() {
    UnmuteEverything();
    links.unsubscribe(SessionSignal::DisconnectedFromServer, Action(this, &Lobby::DisconnectedAction));
    ui->HideLoadingScreen();
    Log::Message("Starting Game");
}

void Lobby::DisconnectedAction() {
    // Once the match is launched the lobby has gone and the loading screen is up: only a fresh "Menu" brings it back.
    if (isGuestMatchLaunched) {
        if (links.showMessage)
            links.showMessage(ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer());
        if (links.restartGame)
            links.restartGame();
        return;
    }
    if (links.showMessage)
        links.showMessage("Server Disconnected. Tap to continue.");
    ui->HideJoinRoomWindow();
    CreateMatchmaking();
}

// --- Small steps

void Lobby::ShowLobbyUI() {
    Object().SetActive(true);
}

void Lobby::HideLobbyUI() {
    Object().SetActive(false);
}

void Lobby::BoostTest(const std::string& type) {
    Prefs::SetDate(type + "BoostEnd", DateTime::Now() + std::chrono::minutes(90));
    if (links.publishActivateBoost)
        links.publishActivateBoost();
}

void Lobby::EnableHostButton() {
    ui->hostButton->interactable = true;
    if (links.unsubscribe)
        links.unsubscribe(SessionSignal::NetworkFinishedShuttingDown, Action(this, &Lobby::EnableHostButton));
}

void Lobby::HideLoadingScreen() {
    ui->HideLoadingScreen();
}

void Lobby::MuteEverything() {
    if (AudioManager* audio = Service::GetAudioManager())
        audio->MuteEverything();
}

void Lobby::UnmuteEverything() {
    if (AudioManager* audio = Service::GetAudioManager())
        audio->UnmuteEverything();
}

void Lobby::ClearLobbyScene() {
    Destroy(initialGeometry);
    if (gameModeSelection)
        gameModeSelection->DestroySkinsInLobby();
}
