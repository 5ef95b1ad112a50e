#pragma once

#include "core/behaviours/GameRules.h"
#include "flow/config/GameConfig.h"
#include "flow/config/GameMode.h"
#include "netschema/ConnectionTokens.h"
#include "netschema/GlobalEventListener.h"
#include "platform/events/Event.h"

#include <map>
#include <memory>
#include <string>

// The session manager: starts and stops the game's network session as single player, as the host of a private room or
// as its guest, keeps the host's table of guests, and turns what the session reports into its own events and into the
// status lines of the lobby's room windows. One copy lives under "Services" at a time; the lobby makes a fresh one at
// every game-mode change, and Service::GetMatchmaking() is always the current one.
class Matchmaking : public GlobalEventListener {
public:
    // The host's record of one guest.
    struct PlayerInfo {
        bool isReadyToStart = false; // Set when the guest reports that its match is loaded.
        PlayerLoadoutToken loadout;  // As the guest sent it, with its name rewritten for the host's table.
    };

    static constexpr int MaxPlayers = 8; // The host and at most seven guests.
    static constexpr int QuickSessionPollingAttempts = 5;
    // How long a host waits for its guests to load before it begins without those still loading.
    static constexpr double guestLoadSeconds = 30;

    std::shared_ptr<const GameConfig> gameConfig; // Handed over by the match launcher before each launch.
    bool isPlaying = false;                       // Guest: the host has begun the match.
    // Host: the match has been started, and new guests are refused. Guest: the host has launched.
    bool didStart = false;
    std::string serverCode;      // The four-character code of the hosted or joined room.
    int minGuestRequirement = 1; // Guests that a host needs before it may start.
    // The listener classes that the session adds by itself at each start; the match's callbacks among them.
    std::vector<GlobalListenerClass> sessionListeners;

    Event<const std::string&> StatusUpdated;
    Event<Connection&, const std::string&> GuestDisconnected; // The guest's name, in lower case.
    Event<Connection&, const std::string&> GuestJoined;
    Event<> ReadyToLaunchGame;
    Event<> UnreadyToLaunchGame;
    Event<> AllGuestsLoaded;
    Event<> NetworkFinishedShuttingDown;
    Event<> ConnectedToServer;
    Event<> DisconnectedFromServer;
    Event<> ServerLaunchedGame;
    Event<> MatchStarting;

    ConnectionMode SelectedConnectionMode() const { return myConnectionMode; }
    GameMode SelectedGameMode() const { return myGameMode; }
    // Whether every guest has reported its match loaded; true with no guests.
    bool AllGuestsAreLoaded() const;
    const std::map<Handle<Connection>, PlayerInfo>& GuestPlayers() const { return guestPlayers; }
    bool AcceptsConnections() const { return acceptsConnections; }
    const PlayerLoadoutToken& MyPlayerLoadoutToken() const { return myPlayerLoadoutToken; }
    const std::string& RoomId() const { return roomId; }
    const RoomProtocolToken& RoomToken() const { return roomProtocolToken; }
    bool IsBeingShutDown() const { return isBeingShutDown; }

    // --- Starting and stopping

    void LaunchSinglePlayerGame(GameMode mode) { SinglePlayer(mode, true); }
    // Quick play, and where every failed connection ends: an offline session on this device as host.
    void SinglePlayer(GameMode mode, bool shutdown);
    // Hosts a private room and gives back its code, from 1000 to 9998, which is worth giving out once the room is open
    // (Txt_ServerCreated).
    std::string HostPrivateGame(GameMode mode);
    // Joins the private room of that code, which must have four characters; the search runs at the next room list.
    void JoinPrivateGame(GameMode mode, const std::string& code);
    // Stops the running session, forgets the guests and drops the subscribers of every event but
    // NetworkFinishedShuttingDown. With no session running it keeps everything.
    void KillMatchmaking();
    // Host: once every guest has loaded, or guestLoadSeconds have passed and the late ones are sent away, begins the
    // match everywhere and raises AllGuestsLoaded.
    void WaitUntilAllGuestsAreReady();
    // The wait itself, for a caller that runs it on the session manager: checks once a frame.
    Routine WaitUntilAllGuestsAreReadyHelper();
    // Stops everything and loads "Menu" again after 3 s of real time.
    void RestartGame();

    // --- The quick match, which the lobby does not offer

    // Joins any open room of the mode; after QuickSessionPollingAttempts room lists without one, hosts one instead.
    void LaunchQuickplayGame(GameMode mode);
    void JoinGame(GameMode mode);
    void HostGame(GameMode mode);
    // The quick host's wait: its room stays open for the tuning's serverSearchTime, or until it takes no more guests.
    Routine QuickServerRoutine();
    // Exists only while that wait runs.
    const GameRules::Cooldown* Countdown() const { return countdown.get(); }

    // Host: the relay opened the room, which may now be given out.
    void RoomOpened();
    // Host: whether a relay that fails now leaves the match playing on, its guests gone; true once it is launched.
    bool OutlivesTheRelay() const;

    // The session this manager drives: the game's own unless another was set before it woke.
    Session& Net() const;

    // --- Moments

    void OnWake() override;
    void OnPause(bool isPaused) override;

    void NetworkStartBegin() override;
    void NetworkStartDone() override;
    void NetworkShutdownBegin() override;
    void ConnectRequest(::ConnectionRequest& request) override;
    void Connected(Connection& connection) override;
    void Disconnected(Connection& connection) override;
    void ConnectRefused(std::string_view reason) override;
    void ConnectFailed(std::string_view reason) override;
    void SessionConnectFailed(std::string_view reason) override;
    void SessionListUpdated(const std::vector<SessionInfo>& sessions) override;

    void OnEvent(Matchmaking_ClientIsLoaded& event) override;
    void OnEvent(Matchmaking_ServerBeganMatch& event) override;
    void OnEvent(Matchmaking_ServerLaunchedGame& event) override;

private:
    // Every room that the session opens goes through a RoomLink that tells this manager.
    void WrapTransport(Session& net);
    void BuildLoadoutToken();
    void Report(const std::string& status);
    void NetworkShutdownCompleted();
    void RestartAsSinglePlayer();
    void ForgetSession();
    void DropSubscribers();
    // The name that a room of this mode is published under, without its code.
    std::string RoomPrefix() const;
    std::string GuestName(const PlayerLoadoutToken& token) const;
    void DropGuestsStillLoading();
    void SearchRooms(const std::vector<SessionInfo>& sessions);
    void SearchQuickRooms(const std::vector<SessionInfo>& sessions);
    // Draws the four digits of a room's code.
    void DrawServerCode();
    Routine LoadMenuAfterRestart();

    ConnectionMode myConnectionMode = ConnectionMode::Quickmatch;
    bool acceptsConnections = false;
    int quickGameScanCount = 0;
    GameMode myGameMode = GameMode::SharkOnly;
    int guestJoinCounter = 0;
    RoomProtocolToken roomProtocolToken;
    PlayerLoadoutToken myPlayerLoadoutToken;
    std::string roomId;
    std::map<Handle<Connection>, PlayerInfo> guestPlayers;
    bool isBeingShutDown = false;
    bool isJoiningRoom = false; // Guest: asked to join a room, and not turned away since.
    bool isHosting = false;     // Whether the last private session was hosted here; the session may have stopped since.
    std::unique_ptr<GameRules::Cooldown> countdown;
};
