#pragma once

#include "flow/config/GameMode.h"
#include "mordaxmode/run/StageType.h"
#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <memory>
#include <string>

class DailyRewardView;
class DialogPanel;
class ExperienceView;
class GameModeSelection;
class LobbyView;
class Match;
struct Material;
struct PlayerLoadout;
class SettingsPanel;

// The controller of the lobby in "Menu". It sets up the lobby's screens, and at every change of game mode it replaces
// the session manager and gives the play button, or the host and join buttons, the start of that mode. It hides the
// lobby once the match's level is in, and turns the Back key into the event that the lobby's windows answer.
class Lobby : public Component {
public:
    Handle<Match> match; // The match launcher of the same scene.
    Handle<SettingsPanel> settings;
    Handle<GameModeSelection> gameModeSelection;
    Handle<DialogPanel> dialogPanel;
    Handle<LobbyView> ui;
    Handle<ExperienceView> sharkPointsPanel;
    Handle<DailyRewardView> dailyRewardView; // the login calendar
    // The lobby's scenery, which a match replaces.
    Handle<SceneObject> initialGeometry;
    // What a Mordax-mode run reads: the shark, its colours, the stage and the power-up levels.
    std::shared_ptr<PlayerLoadout> loadoutConfig;
    // The session manager that CreateMatchmaking copies under "Services".
    Template matchmakingserv;

    // The scene of a Mordax-mode run.
    static constexpr std::string_view mordaxModeScene = "MordaxModeScene";

    // True while no window or dialog of the lobby is open, so that Back offers to quit.
    static inline Resettable<bool> inMainScreen{true};
    // Raised once in each step in which Back goes down while a lobby runs.
    static inline Resettable<Event<>> EscapeButtonPressed;

    // How long the lobby waits for the backend login before it refreshes the day streak and the nickname without it.
    static constexpr float loginWaitSeconds = 3;

    void OnWake() override;
    void OnStart() override;

    void OnGameModeChanged(GameMode mode);
    // Replaces the session manager. A session that still runs is stopped first, so that no old room or match goes on
    // unseen under the new one.
    void CreateMatchmaking();
    void SavePlayerNickname(const std::string& name);
    void OnStageChanged(StageType stage);

    // A guest's answers to the session manager.
    void OnServerLaunchedGame();
    void OnMatchStarting();
    void DisconnectedAction();

    // For scene buttons: forgets what the rate prompt has counted.
    void ClearRate();
    // Once a shutdown has finished, hosting may begin again.
    void EnableHostButton();
    void ShowLobbyUI();
    void HideLobbyUI();
    // Grants a boost of that type word ("Exp", "Coins") for an hour and a half. For testing the boost timers.
    void BoostTest(const std::string& type);

private:
    // Late in the step, so that the buttons that answer Back themselves have had their turn.
    void OnLateFrame() override;

    void InitRateBox();
    void InitNameInputField();
    void InitGameMode();
    void InitPowUpUpgradingView();
    Routine WaitForBackendLogin();

    void OnSharkSkinSelected(const std::shared_ptr<Material>& material);

    void ShowStageChoice();
    void StartRampage();
    void CloseStageChoice();

    void StartQuickPlay(GameMode mode);
    void OnLevelIn();

    void StartHosting(GameMode mode);
    void StartHostedMatch();
    void OnHostedLevelIn();
    // The room's code shows once the relay has opened the room, and goes when the room is lost.
    void OnHostedRoomStatus(const std::string& status);
    void CloseHostRoom();
    void StopWatchingHostedRoom();
    void HideLoadingScreen();
    void UnmuteEverything();

    void ShowJoinRoom(GameMode mode);
    void JoinRoom(GameMode mode);
    void CloseJoinRoom();
    void StopFollowingJoinedRoom();

    void MuteEverything();
    void ClearLobbyScene();

    std::string hostedCode;            // Host: the code of the room being opened or open.
    bool isGuestMatchLaunched = false; // Guest: the host launched, and the lobby made way for the match.
};
