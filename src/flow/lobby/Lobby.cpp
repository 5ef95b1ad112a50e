/*
 * Carries the player from the lobby's buttons into play by one of four routes: quick play, a
 * hosted room, a joined room, or a stage pick that loads a scene of its own. The first three run
 * through the current session manager and the Match launcher; each mutes the sound and raises the
 * loading screen until an event from one of those two lifts both again. The fourth hands its
 * choices over in the shared loadoutConfig, filled in as the player picks. OnGameModeChanged has
 * to run before the start buttons can work, since it makes the session manager and binds the
 * routes.
 */
#include "flow/lobby/Lobby.h"

#include "core/behaviours/Waits.h"
#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/launcher/Match.h"
#include "flow/lobby/LobbyEvents.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/replication/Connection.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RatingService.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/DialogPanel.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/lobby/SettingsPanel.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/lobby/StageToastsView.h"
#include "ui/lobby/daily/DailyRewardView.h"
#include "ui/lobby/onboarding/OnboardingManager.h"
#include "ui/lobby/onboarding/ReactiveOnboardingView.h"

#include <chrono>
#include <stdexcept>

namespace {

constexpr std::string_view nicknameKey = "Nickname";

// Only names of this family reach the backend's board; any other name stays on the device.
constexpr std::string_view publishedNameMark = "Qeld";

std::string ModeTitle(GameMode mode) {
    const char* term = [&] {
        // Classic has no case of its own: it takes the default title, as does a value outside the
        // enum.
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

// The lobby replaces the session manager at every mode change, so it keeps none and asks for the current one.
Matchmaking& Sessions() {
    Matchmaking* current = Service::GetMatchmaking();
    // Throwing here lets the routes use the result unchecked. Code that can run without a session
    // manager, such as CreateMatchmaking and EnableHostButton, asks Service itself and tests for
    // null.
    if (!current)
        throw std::runtime_error("There is no session manager under \"Services\"");
    return *current;
}

} // namespace

void Lobby::OnWake() {
    LobbyEvents::Init();
    // Clear drops every listener, so it has to come before InitNameInputField adds the one that
    // saves the name.
    ui->inputField->editEnded.Clear();
    if (dailyRewardView)
        dailyRewardView->Init();
    if (ui->reactiveOnboardingView)
        ui->reactiveOnboardingView->Init();
    InitRateBox();
    InitNameInputField();
    InitGameMode();
    ui->stageSelect->stageChanged.Add(this, &Lobby::OnStageChanged);
    if (settings)
        settings->Init();
    InitPowUpUpgradingView();
    // The routine waits across steps, so waking does not hold for the backend; the name field
    // already works from the stored name in the meantime.
    Start(WaitForBackendLogin());
}

void Lobby::OnStart() {
    if (AudioManager* audio = Service::GetAudioManager())
        audio->Init();
    ui->stageToasts->Init();
    LobbyEvents::Receive<SkinSelectEvents::SelectedSharkSkin>().Subscribe(
        this, [this](const SkinSelectEvents::SelectedSharkSkin& selected) { OnSharkSkinSelected(selected.mat); });
    // Both skins are stored by the time the selection is saved, while the shark's message above comes before the
    // boat is.
    LobbyEvents::Receive<SkinSelectEvents::SkinsSelected>().Subscribe(
        this, [this](const SkinSelectEvents::SkinsSelected&) { gameModeSelection->SetLobbySkin(); });
}

void Lobby::OnSharkSkinSelected(const std::shared_ptr<Material>& material) {
    // Without a material the loadout keeps its former colours, yet the selection still hears of
    // the change below.
    if (material)
        loadoutConfig->colorSwap.assign(material->palette.begin(), material->palette.end());
    gameModeSelection->OnSharkSkinSelected(material);
}

void Lobby::OnStageChanged(StageType stage) {
    // Stored at the moment of the pick, so StartRampage finds the stage in the loadout and does
    // not ask the picker for it.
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
    // The cooldown of 48 * 60 * 60 comes to 172800 seconds, which is two days.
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
    // Runs twice: at wake, and again once WaitForBackendLogin is done. The first pass fills the
    // field at once; the second gives a name a chance to be published if the login came in
    // between.
    TextField& field = *ui->inputField;
    if (Prefs::HasKey(nicknameKey))
        field.SetText(Prefs::GetString(nicknameKey));
    // Known by object and method, so the second set-up after the login replaces the first.
    field.editEnded.Remove(Handler<const std::string&>(this, &Lobby::SavePlayerNickname));
    field.editEnded.Add(Handler<const std::string&>(this, &Lobby::SavePlayerNickname));

    Account* account = Service::GetAccount();
    // The mark may stand anywhere in the name and its case counts: "Qeld42" is sent, "qeld42" is
    // not. The text comes from the field, so a name the field shows by default counts even when
    // none is stored.
    if (account && *Account::isLoggedIn && field.Text().find(publishedNameMark) != std::string::npos)
        account->UpdateUserDisplayName(field.Text(), {}, [](const BackendError& error) {
            Log::Message("Display name not set: " + BackendExt::GetFormattedError(error));
        });
}

void Lobby::SavePlayerNickname(const std::string& name) {
    // Stores the name on the device and nothing more. A changed name goes to the backend when
    // InitNameInputField next runs with the player logged in.
    Prefs::SetString(nicknameKey, name);
}

Routine Lobby::WaitForBackendLogin() {
    // A login and a timeout go on along the same path, so what follows must cope with a player who
    // is not logged in. InitNameInputField checks the login again for that reason.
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
    // Hooking up the event binds no button yet; the start buttons get their actions when the
    // selection first raises it.
    if (gameModeSelection)
        gameModeSelection->GameModeChanged.Add(Handler<GameMode>(this, &Lobby::OnGameModeChanged));
    // A new player starts in Mordax mode, whatever was stored before.
    if (!Prefs::HasKey("LobbyOnboardingComplete"))
        Prefs::SetInt("SelectedGameMode", static_cast<int>(GameMode::Rampage));
}

void Lobby::OnGameModeChanged(GameMode mode) {
    // The old actions go first; otherwise one press could start the previous mode along with the
    // new one.
    ui->playButton->clicked.Clear();
    ui->joinButton->clicked.Clear();
    ui->hostButton->clicked.Clear();
    // The actions bound below look the session manager up when pressed, through Sessions(), so
    // they keep working if DisconnectedAction replaces it later without a mode change.
    CreateMatchmaking();
    ui->modeTxt->text = ModeTitle(mode);

    switch (mode) {
    case GameMode::Classic:
    case GameMode::SharkOnly:
    case GameMode::BoatOnly:
        ui->ShowQuickplayButton(Action(this, [this, mode] { StartQuickPlay(mode); }));
        break;
    case GameMode::PrivateClassic:
        ui->ShowPrivateMatchButtons(Action(this, [this, mode] { StartHosting(mode); }),
                                    Action(this, [this, mode] { ShowJoinRoom(mode); }));
        break;
    case GameMode::Rampage:
        ui->onboarding->Init();
        ui->ShowQuickplayButton(Action(this, &Lobby::ShowStageChoice));
        break;
    }
}

void Lobby::CreateMatchmaking() {
    // Destroying the session manager leaves its session running, with nobody left to hear from it or end it.
    if (Matchmaking* old = Service::GetMatchmaking()) {
        // The order matters: the session is ended while its manager still exists, then the
        // manager's object goes, and then the new copy is made and registered. Listeners added to
        // the old manager's events do not carry over, so each route adds its own when it starts.
        old->KillMatchmaking();
        Destroy(Handle<SceneObject>(old->Object()));
    }
    SceneObject* services = Scenes::FindByName("Services");
    if (!services)
        throw std::runtime_error("There is no \"Services\" object to put the session manager under");
    Service::SetMatchmaking(matchmakingserv.Instantiate(*services).Get<Matchmaking>());
}

// --- Mordax mode

void Lobby::ShowStageChoice() {
    // Hides what CloseStageChoice shows again. The play button keeps its action meanwhile, so
    // after closing, another press opens the stages anew.
    ui->playButton->Object().SetActive(false);
    ui->inputField->Object().SetActive(false);
    ui->stageSelect->Show(Action(this, &Lobby::StartRampage), Action(this, &Lobby::CloseStageChoice));
}

void Lobby::StartRampage() {
    // A stored name that no shark has, from an older game or a damaged store, plays the default shark.
    const std::string skin =
        Prefs::HasKey("SelectedSharkSkin") ? Prefs::GetString("SelectedSharkSkin") : EnumName(SharkSkinType{});
    // The loadout must be complete before the scene is loaded, because the run reads it there.
    // Levels and shark are set here; the stage and colours were set by OnStageChanged and
    // OnSharkSkinSelected.
    loadoutConfig->powerUpLevels = Progress::GetPowerUpLevels();
    loadoutConfig->sharkSkin = GameModeSelection::SharkSkinNamed(skin);
    ui->ShowLoadingScreen();
    Scenes::Load(std::string(mordaxModeScene));
}

void Lobby::CloseStageChoice() {
    ui->stageSelect->Hide();
    ui->inputField->Object().SetActive(true);
    ui->playButton->Object().SetActive(true);
}

// --- Quick play

void Lobby::StartQuickPlay(GameMode mode) {
    if (mode == GameMode::Classic)
        Log::Message("Launching king of the seas mode");
    if (mode == GameMode::SharkOnly)
        Log::Message("READY TO LAUNCH GAME SUSBSCRIBED!!!!!!!");
    // Sound and loading screen stay as set here until the level is in: the session reports ready,
    // LaunchGame runs, GameInitialized fires, and OnLevelIn undoes both.
    match->GameInitialized.Add(this, &Lobby::OnLevelIn);
    MuteEverything();
    Matchmaking& sessions = Sessions();
    sessions.SinglePlayer(mode, true);
    // After the start, since a start that stops a running session drops who listened before it; the session reports
    // itself ready on a later step.
    sessions.ReadyToLaunchGame.Add(match, &Match::LaunchGame);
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
    // The scenery goes last, when the level is already in place and the lobby's screens are
    // hidden.
    ClearLobbyScene();
}

// --- Hosting a private room

void Lobby::StartHosting(GameMode mode) {
    Log::Message("Clciked on host button ");
    HostRoomView& room = *ui->hostRoomWindow;
    Matchmaking& sessions = Sessions();
    // The window needs the name alone, so a lambda drops the connection. It is registered under
    // the room, because a lambda has no method to be removed by; StopWatchingHostedRoom takes it
    // off with RemoveAllOf.
    sessions.GuestJoined.Add(&room, [&room](Connection&, const std::string& name) { room.OnGuestJoined(name); });
    sessions.GuestDisconnected.Add(&room,
                                   [&room](Connection&, const std::string& name) { room.OnGuestDisconnected(name); });
    sessions.StatusUpdated.Add(this, &Lobby::OnHostedRoomStatus);
    sessions.StatusUpdated.Add(&room, &HostRoomView::OnStatusChanged);
    sessions.UnreadyToLaunchGame.Add(&room, &HostRoomView::OnServerUnreadyToLaunchGame);
    sessions.ReadyToLaunchGame.Add(&room, &HostRoomView::OnServerReadyToLaunchGame);
    // These two belong to the launch, not to the window: they end the silence and the loading
    // screen once the guests are in, so StopWatchingHostedRoom leaves them on.
    sessions.AllGuestsLoaded.Add(this, &Lobby::UnmuteEverything);
    sessions.AllGuestsLoaded.Add(this, &Lobby::HideLoadingScreen);

    // The label starts empty and the returned code is kept in hostedCode, since a code shown
    // before the room is open would be of no use to a guest.
    room.codeLabel->text.clear();
    hostedCode = sessions.HostPrivateGame(mode);
    ui->ShowHostRoomWindow(Action(this, &Lobby::StartHostedMatch), Action(this, &Lobby::CloseHostRoom));
}

void Lobby::OnHostedRoomStatus(const std::string& status) {
    namespace Texts = ScriptLocalization::LocalMultiplayer;
    TextWidget& code = *ui->hostRoomWindow->codeLabel;
    // Statuses arrive as translated text and are compared with the same translations. A created
    // room must match exactly, while a lost connection may have more text after it. Other statuses
    // leave the label as it is.
    if (status == Texts::Txt_ServerCreated())
        code.text = hostedCode;
    else if (status.starts_with(Texts::Txt_LostConnectionToServer()))
        code.text.clear();
}

void Lobby::StartHostedMatch() {
    Log::Message("Clicked play ");
    // Added before LaunchGame so that the event cannot be missed. Unlike quick play, the lobby is
    // cleared before the launch, and the loading screen covers the wait for the level and then for
    // the guests.
    match->GameInitialized.Add(this, &Lobby::OnHostedLevelIn);
    ui->HideLobbyUI();
    ui->ShowLoadingScreen();
    ClearLobbyScene();
    MuteEverything();
    Sessions().didStart = true; // From now on the room refuses whoever else asks to join.
    match->LaunchGame();
}

void Lobby::OnHostedLevelIn() {
    // The window's listeners come off before the wait for guests begins. The wait ends in
    // AllGuestsLoaded, which unmutes and hides the loading screen.
    StopWatchingHostedRoom();
    Sessions().WaitUntilAllGuestsAreReady();
}

// The host window stops following the room once the match has been launched or the room closed.
void Lobby::StopWatchingHostedRoom() {
    HostRoomView& room = *ui->hostRoomWindow;
    Matchmaking& sessions = Sessions();
    sessions.GuestJoined.RemoveAllOf(room);
    sessions.GuestDisconnected.RemoveAllOf(room);
    sessions.StatusUpdated.Remove(this, &Lobby::OnHostedRoomStatus);
    sessions.StatusUpdated.Remove(&room, &HostRoomView::OnStatusChanged);
    sessions.UnreadyToLaunchGame.Remove(&room, &HostRoomView::OnServerUnreadyToLaunchGame);
    sessions.ReadyToLaunchGame.Remove(&room, &HostRoomView::OnServerReadyToLaunchGame);
}

void Lobby::CloseHostRoom() {
    Matchmaking& sessions = Sessions();
    // The session is killed while the window still listens, so reports raised during the call
    // reach it. The two AllGuestsLoaded listeners are removed here as well, because no launch will
    // follow; left on, they would stay with this manager when a room is hosted again.
    sessions.KillMatchmaking();
    StopWatchingHostedRoom();
    sessions.AllGuestsLoaded.Remove(this, &Lobby::UnmuteEverything);
    sessions.AllGuestsLoaded.Remove(this, &Lobby::HideLoadingScreen);
    ui->HideHostRoomWindow();
}

// --- Joining a private room

void Lobby::ShowJoinRoom(GameMode mode) {
    Log::Message("Clciked on join button ");
    Log::Message("Joining King Of the Seas");
    // Opening the window does not touch the session. Joining starts when the player confirms, and
    // JoinRoom reads the code from the field at that moment.
    ui->ShowJoinRoomWindow(Action(this, [this, mode] { JoinRoom(mode); }), Action(this, &Lobby::CloseJoinRoom));
}

void Lobby::JoinRoom(GameMode mode) {
    Log::Message("Clciked on join button inside");
    JoinRoomView& room = *ui->joinRoomWindow;
    // A second press after a refused code would otherwise hear every report twice.
    StopFollowingJoinedRoom();
    Matchmaking& sessions = Sessions();
    sessions.StatusUpdated.Add(&room, &JoinRoomView::OnStatusChanged);
    sessions.ServerLaunchedGame.Add(this, &Lobby::OnServerLaunchedGame);
    sessions.DisconnectedFromServer.Add(this, &Lobby::DisconnectedAction);
    sessions.MatchStarting.Add(this, &Lobby::OnMatchStarting);
    sessions.JoinPrivateGame(mode, room.inputField->Text());
}

void Lobby::StopFollowingJoinedRoom() {
    Matchmaking& sessions = Sessions();
    // Takes off the same four listeners that JoinRoom adds, so a listener added there needs its
    // line here. On the first press none of them is registered yet.
    sessions.MatchStarting.Remove(this, &Lobby::OnMatchStarting);
    sessions.StatusUpdated.Remove(ui->joinRoomWindow.Get(), &JoinRoomView::OnStatusChanged);
    sessions.ServerLaunchedGame.Remove(this, &Lobby::OnServerLaunchedGame);
    sessions.DisconnectedFromServer.Remove(this, &Lobby::DisconnectedAction);
}

void Lobby::CloseJoinRoom() {
    // Listeners come off before the kill, so that a disconnect the player caused by closing the
    // window does not bring up DisconnectedAction's message.
    StopFollowingJoinedRoom();
    Sessions().KillMatchmaking();
    ui->HideJoinRoomWindow();
}

void Lobby::OnServerLaunchedGame() {
    Log::Message("!!!!!!!!!! SERVER LAUNCHED GAME !!!!!!!!!!!!!");
    // Set before anything else, as it decides how DisconnectedAction answers a loss from here on.
    // It is not reset; a freshly loaded "Menu" brings a new lobby in which it is false.
    isGuestMatchLaunched = true;
    MuteEverything();
    // The join window is about to go, so its status reports end here. The disconnect listener
    // stays until OnMatchStarting, to cover a host lost during loading.
    Sessions().StatusUpdated.Remove(ui->joinRoomWindow.Get(), &JoinRoomView::OnStatusChanged);
    ui->ShowLoadingScreen();
    Destroy(initialGeometry);
    Log::Message("Server Launched Game");
    if (gameModeSelection)
        gameModeSelection->DestroySkinsInLobby();
    ui->HideLobbyUI();
    match->LaunchGame();
}

void Lobby::OnMatchStarting() {
    UnmuteEverything();
    // From here on the lobby no longer answers a lost connection, so one during play does not
    // restart the game from here.
    Sessions().DisconnectedFromServer.Remove(this, &Lobby::DisconnectedAction);
    ui->HideLoadingScreen();
    Log::Message("Starting Game");
}

void Lobby::DisconnectedAction() {
    // Once the match is launched the lobby has gone and the loading screen is up: only a fresh "Menu" brings it back.
    if (isGuestMatchLaunched) {
        dialogPanel->ShowMessage(ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer());
        Sessions().RestartGame();
        return;
    }
    dialogPanel->ShowMessage("Server Disconnected. Tap to continue.");
    ui->HideJoinRoomWindow();
    // Before the launch the lobby is still whole, so a new session manager is enough and the
    // player can try another code without reloading the scene.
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
    // "Exp" writes the key "ExpBoostEnd". The end counts from now, not from an earlier end:
    // granted at 12:00 it runs to 13:30, and granted again at 13:00 it runs to 14:30. It is stored
    // before the event goes out, so listeners can read the new end.
    Prefs::SetDate(type + "BoostEnd", DateTime::Now() + std::chrono::minutes(90));
    LobbyEvents::Publish(LobbyEvents::ActivateBoost{});
}

void Lobby::EnableHostButton() {
    ui->hostButton->interactable = true;
    // Takes itself off the event, so it answers one shutdown per registration.
    if (Matchmaking* sessions = Service::GetMatchmaking())
        sessions->NetworkFinishedShuttingDown.Remove(this, &Lobby::EnableHostButton);
}

void Lobby::HideLoadingScreen() {
    ui->HideLoadingScreen();
}

void Lobby::MuteEverything() {
    // Each route that mutes has its own counterpart: OnLevelIn for quick play, AllGuestsLoaded for
    // a host, OnMatchStarting for a guest. A new route needs one too, or the match stays silent.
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
