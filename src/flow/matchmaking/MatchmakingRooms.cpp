/*
 * Runs both sides of a networked room: the host's code, room name and guest table, and the guest's
 * search through the room lists. Host and guest each build the room's name from the connection
 * mode, the game mode and the code, so all three must be set before the session starts. The host's
 * callbacks keep the guest table current, and the launch events and the wait for loading guests
 * are decided from it. The quick match shares the search's entry point but matches only the name's
 * prefix, and turns to hosting when its lists run out.
 */
#include "flow/matchmaking/Matchmaking.h"

#include "core/io/Log.h"
#include "platform/base/Strings.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "ui/common/ScriptLocalization.h"

#include <fmt/format.h>

#include <cmath>

namespace {

namespace Texts = ScriptLocalization::LocalMultiplayer;

} // namespace

std::string Matchmaking::RoomPrefix() const {
    return fmt::format("{}{}Room", EnumName(myConnectionMode), EnumName(myGameMode));
}

// --- Hosting

std::string Matchmaking::HostPrivateGame(GameMode mode) {
    BuildLoadoutToken();
    didStart = false;
    acceptsConnections = true;
    isHosting = true;
    DrawServerCode();
    myGameMode = mode;
    myConnectionMode = ConnectionMode::PrivateMatch;
    Log::Message(fmt::format("Hosting {} game", EnumName(mode)));
    roomProtocolToken = {};
    roomProtocolToken.status = "private";
    // Must follow the code and both modes, which it is made of. NetworkStartDone publishes it
    // later.
    roomId = RoomPrefix() + serverCode;
    // Until the relay has opened the room, the window says that it is being reached.
    Report(Texts::Txt_AttemptingToConnectToServer());
    // The room is published once the session is up.
    Net().StartHost();
    return serverCode;
}

void Matchmaking::DrawServerCode() {
    // Starting at 1000 keeps the code at four characters, the length that JoinPrivateGame demands.
    serverCode = std::to_string(GameRandom().Int(1000, 9999));
}

void Matchmaking::ConnectRequest(::ConnectionRequest& request) {
    // A room seats eight, the host among them; the room list may show a free seat to two guests at once.
    if (didStart || static_cast<int>(guestPlayers.size()) >= MaxPlayers - 1)
        request.Refuse();
    else
        request.Accept();
}

std::string Matchmaking::GuestName(const PlayerLoadoutToken& token) const {
    std::string name = ToLower(token.pName);
    if (!name.empty())
        return name;
    // The number counts joins, not seats: the third guest to join an occupied room is "Player 3"
    // even if the first has left.
    return guestPlayers.empty() ? "Player " : fmt::format("Player {}", guestJoinCounter);
}

void Matchmaking::Connected(Connection& connection) {
    // Both sides get this call. The guest only passes the news on; the table below is the host's
    // alone.
    if (!Net().IsServer()) {
        ConnectedToServer.Invoke();
        Report(Texts::Txt_WaitingForHostToStart());
        return;
    }
    Log::Message("Called as server True");
    // A guest that sent no loadout plays as a nameless guest in the default skins.
    PlayerLoadoutToken loadout;
    if (const auto* sent = dynamic_cast<const PlayerLoadoutToken*>(connection.ConnectToken()))
        loadout = *sent;
    // Counted before GuestName reads it, so the numbering starts at 1.
    ++guestJoinCounter;
    loadout.pName = GuestName(loadout);
    // Copied because the loadout is moved into the table before GuestJoined needs the name.
    const std::string name = loadout.pName;
    guestPlayers[connection] = {.isReadyToStart = false, .loadout = std::move(loadout)};
    GuestJoined.Invoke(connection, name);
    Log::Message("Guest has joined");
    // Holds for each guest from the minimum on, so with a minimum of 1 a second guest raises
    // ReadyToLaunchGame again; subscribers must bear the repeat.
    if (static_cast<int>(guestPlayers.size()) >= minGuestRequirement) {
        ReadyToLaunchGame.Invoke();
        Report(Texts::Txt_ReadyToBegin());
    }
}

void Matchmaking::Disconnected(Connection& connection) {
    if (!Net().IsServer()) {
        Log::Message("This was called when I Disconnected");
        Report(Texts::Txt_LostConnectionToServer());
        DisconnectedFromServer.Invoke();
        return;
    }
    const auto guest = guestPlayers.find(connection);
    // KillMatchmaking empties the table before it shuts the session down, so connections that
    // close after that end here and raise nothing.
    if (guest == guestPlayers.end())
        return;
    // Raised before the erase, so a subscriber still finds the guest's record, and GuestPlayers()
    // still counts the one who is leaving.
    GuestDisconnected.Invoke(connection, ToLower(guest->second.loadout.pName));
    guestPlayers.erase(connection);
    // Counted without the guest who left: with a minimum of 1, losing one of two guests changes
    // nothing, while losing the last takes the readiness back.
    if (static_cast<int>(guestPlayers.size()) < minGuestRequirement) {
        UnreadyToLaunchGame.Invoke();
        Report(Texts::Txt_WaitingForPlayers());
    }
}

void Matchmaking::OnEvent(Matchmaking_ClientIsLoaded& event) {
    if (!Net().IsServer())
        return;
    if (Connection* guest = event.RaisedBy()) {
        // Looked up with find, since indexing would add an entry for a guest who has already left
        // the table.
        const auto found = guestPlayers.find(*guest);
        if (found != guestPlayers.end())
            found->second.isReadyToStart = true;
    }
}

void Matchmaking::WaitUntilAllGuestsAreReady() {
    Start(WaitUntilAllGuestsAreReadyHelper());
}

Routine Matchmaking::WaitUntilAllGuestsAreReadyHelper() {
    // One guest that never loads would otherwise hold every other player on the loading screen for ever.
    const double giveUpAt = Time::RealNow() + guestLoadSeconds;
    // With no guests the first check already passes. The limit runs on real time, so slowed or
    // paused game time does not stretch it.
    co_await Until{[this, giveUpAt] { return AllGuestsAreLoaded() || Time::HasReached(Time::RealNow(), giveUpAt); }};
    // Does nothing if everyone loaded. It comes first so that every guest still in the table is
    // ready when AllGuestsLoaded is raised.
    DropGuestsStillLoading();
    // The host's own handler for this message returns at once; on its side the match goes on
    // through AllGuestsLoaded.
    Matchmaking_ServerBeganMatch::Create(Net()).Send();
    AllGuestsLoaded.Invoke();
    Log::Message("<color=Send out beginMatchMessage</color>>");
}

void Matchmaking::DropGuestsStillLoading() {
    // Gathered first, because Disconnect can erase from guestPlayers through Disconnected, which
    // must not happen while the loop walks the map.
    std::vector<Handle<Connection>> late;
    for (const auto& [connection, guest] : guestPlayers)
        if (!guest.isReadyToStart)
            late.push_back(connection);
    for (const Handle<Connection>& connection : late) {
        if (Connection* guest = connection.Get()) {
            Log::Warning(
                fmt::format("{} did not load in time and is sent away", guestPlayers[connection].loadout.pName));
            Net().Disconnect(*guest); // Tells Disconnected, which takes the guest off the table.
        }
        // Covers a connection that is already gone and so was never passed to Disconnect. For a
        // guest already taken out it does nothing.
        guestPlayers.erase(connection);
    }
}

// --- Joining

void Matchmaking::JoinPrivateGame(GameMode mode, const std::string& code) {
    // Turned away before any state changes, so a code of the wrong length leaves a running session
    // alone. Only the length is checked: "ab1x" passes here and is then searched for like any
    // other.
    if (code.size() != 4) {
        Report(Texts::Txt_InvalidServerCode());
        return;
    }
    Report(Texts::Txt_AttemptingToConnectToServer());
    BuildLoadoutToken();
    serverCode = code;
    myGameMode = mode;
    didStart = false;
    myConnectionMode = ConnectionMode::PrivateMatch;
    acceptsConnections = true;
    isHosting = false;
    // Left set from an earlier attempt, it would make SearchRooms ignore every list.
    isJoiningRoom = false;
    Net().StartClient();
    Log::Message(fmt::format("Joining {} game server with code {} ", EnumName(mode), code));
}

void Matchmaking::SessionListUpdated(const std::vector<SessionInfo>& sessions) {
    // In single player a list starts no search. The false below keeps SinglePlayer from killing a
    // running session and dropping its subscribers.
    if (myConnectionMode == ConnectionMode::SinglePlayer) {
        Log::Message("Called from the session update");
        // A single-player session that runs already is the one asked for.
        if (!Net().IsSinglePlayer())
            SinglePlayer(myGameMode, false);
        return;
    }
    SearchRooms(sessions);
}

void Matchmaking::SearchRooms(const std::vector<SessionInfo>& sessions) {
    // A later list may come while the room found in an earlier one is still answering.
    if (Net().IsServer() || Net().IsConnected() || isJoiningRoom)
        return;
    if (myConnectionMode == ConnectionMode::Quickmatch) {
        SearchQuickRooms(sessions);
        return;
    }
    // The guest's own game mode is part of the name, so the right code under another mode finds
    // nothing.
    const std::string wanted = RoomPrefix() + serverCode;
    Log::Message(fmt::format("Rooms available: {}", sessions.size()));
    Log::Message(fmt::format("Searching for room id {}", wanted));
    for (const SessionInfo& room : sessions) {
        if (!room.isFromRelay)
            continue;
        Log::Message(fmt::format("Room available: {} / {} - Name: {}", room.connections, MaxPlayers, room.hostName));
        if (myConnectionMode != ConnectionMode::PrivateMatch || room.hostName != wanted)
            continue;
        if (room.connections < MaxPlayers) {
            Log::Message(fmt::format("Client connecting to server {}", room.hostName));
            Report(Texts::Txt_RoomFoundJoining());
            // From here on later lists are ignored, until ForgetSession or a new join clears the
            // flag.
            isJoiningRoom = true;
            Net().Connect(room, &myPlayerLoadoutToken);
        } else {
            // Reported before the kill, which clears the subscribers of StatusUpdated; the other
            // way round no window would hear of it.
            Report(fmt::format("{}: {}", Texts::Txt_LobbyFull(), serverCode));
            KillMatchmaking();
        }
        return;
    }
    // A private search does not wait for another list: the first one searched without the room
    // ends the session.
    Report(fmt::format("{}: {}", Texts::Txt_ServerNotFound(), serverCode));
    KillMatchmaking();
}

// --- The quick match

void Matchmaking::LaunchQuickplayGame(GameMode mode) {
    // Set before JoinGame, which leaves the connection mode as it is; SearchRooms and RoomPrefix
    // both depend on it.
    myConnectionMode = ConnectionMode::Quickmatch;
    JoinGame(mode);
}

void Matchmaking::JoinGame(GameMode mode) {
    isPlaying = didStart = false;
    BuildLoadoutToken();
    myGameMode = mode;
    acceptsConnections = true;
    isHosting = false;
    isJoiningRoom = false;
    Net().StartClient();
}

void Matchmaking::SearchQuickRooms(const std::vector<SessionInfo>& sessions) {
    ++quickGameScanCount;
    const std::string prefix = RoomPrefix();
    for (const SessionInfo& room : sessions) {
        // A quick guest knows no code, so the prefix alone has to match, whatever digits follow
        // it.
        if (!room.isFromRelay || !room.hostName.starts_with(prefix) || room.connections >= MaxPlayers)
            continue;
        Report(Texts::Txt_RoomFoundJoining());
        isJoiningRoom = true;
        Net().Connect(room, &myPlayerLoadoutToken);
        return;
    }
    // With 5 attempts, the first five lists without a room return here and the sixth goes on to
    // host.
    if (quickGameScanCount <= QuickSessionPollingAttempts)
        return;
    // Nobody hosts one: this device does.
    const GameMode mode = myGameMode;
    KillMatchmaking();
    Log::Message(fmt::format("DIDNT FIND MATCH FOR {}", EnumName(mode)));
    HostGame(mode);
}

void Matchmaking::HostGame(GameMode mode) {
    Log::Message("Started as server");
    didStart = false;
    acceptsConnections = true;
    isHosting = true;
    DrawServerCode();
    myGameMode = mode;
    roomProtocolToken = {};
    roomProtocolToken.status = "quickmatch";
    roomId = RoomPrefix() + serverCode;
    Net().StartHost();
}

Routine Matchmaking::QuickServerRoutine() {
    const float searchTime = gameConfig ? gameConfig->gameData.MatchMaking.serverSearchTime : 0;
    countdown = std::make_unique<GameRules::Cooldown>(searchTime, true);
    // A name that no private room has, for the room list.
    Net().SetSessionInfo(fmt::format("Quick{:05x}", GameRandom().Int(0, 0x100000)), &roomProtocolToken);
    // Both conditions are read once a second, so when ForgetSession clears acceptsConnections the
    // wait ends at the next check, not at once.
    while (countdown->IsCoolingDown() && acceptsConnections) {
        // Rounded up, so 0.4 s left still shows as 1.
        Report(fmt::format("Time Left: {}", static_cast<int>(std::ceil(countdown->TimeRemaining))));
        co_await Seconds(1);
    }
    acceptsConnections = false;
    // Countdown() gives null from here on, so its pointer must not be kept beyond the wait.
    countdown.reset();
}
