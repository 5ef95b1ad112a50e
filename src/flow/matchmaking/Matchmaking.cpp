#include "flow/matchmaking/Matchmaking.h"

#include "core/io/Log.h"
#include "core/io/ShutupWriter.h"
#include "core/settings/Prefs.h"
#include "flow/matchmaking/RoomLink.h"
#include "netschema/NetSchemaRegistry.h"
#include "netschema/NetTemplatePool.h"
#include "platform/base/DateTime.h"
#include "platform/replication/GameRelay.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "ui/common/ScriptLocalization.h"

#include <fmt/format.h>

#include <algorithm>

Session& Matchmaking::Net() const {
    return session ? *session : Session::Main();
}

bool Matchmaking::AllGuestsAreLoaded() const {
    return std::ranges::all_of(guestPlayers, [](const auto& guest) { return guest.second.isReadyToStart; });
}

void Matchmaking::OnWake() {
    Log::Message("<color=green>Matchmaking fully restarted</color>");
    Session& net = Net();
    WrapTransport(net);
    net.environment = NetSchemaRegistry::Environment(sessionListeners);
    net.SetTemplatePool(std::make_unique<NetTemplatePool>());
    net.log.RemoveAll();
    net.log.Add(ShutupWriter());
    // A copy made while the last one's session still runs would otherwise inherit a session that nobody drives any
    // more: a private room left open, or a match that goes on under the lobby.
    if (net.IsRunning() && !net.IsShuttingDown()) {
        Log::Message("A session was still running when this session manager woke: stopping it");
        net.Shutdown();
    }
}

namespace {

// Opens each room's transport around the relay's; an earlier copy's wrapping is replaced rather than wrapped again.
struct RoomLinkFactory {
    std::function<std::unique_ptr<Transport>()> relay;
    Handle<Matchmaking> owner;

    std::unique_ptr<Transport> operator()() const {
        RoomLink::Hooks hooks{
            .roomOpened =
                [owner = owner] {
                    if (Matchmaking* matchmaking = owner.Get())
                        matchmaking->RoomOpened();
                },
            .outlivesTheRelay =
                [owner = owner] {
                    const Matchmaking* matchmaking = owner.Get();
                    if (!matchmaking || !matchmaking->OutlivesTheRelay())
                        return false;
                    Log::Warning("The relay is gone under a launched match: its guests play on as bots");
                    return true;
                },
        };
        return std::make_unique<RoomLink>(relay(), std::move(hooks));
    }
};

} // namespace

void Matchmaking::WrapTransport(Session& net) {
    std::function<std::unique_ptr<Transport>()> relay;
    if (&net == &Session::Main())
        relay = [] { return Engine::Get<GameRelay>().Open(); };
    else if (const auto* wrapped = net.makeTransport.target<RoomLinkFactory>())
        relay = wrapped->relay;
    else
        relay = net.makeTransport;
    if (relay)
        net.makeTransport = RoomLinkFactory{.relay = std::move(relay), .owner = *this};
}

void Matchmaking::OnPause(bool isPaused) {
    Log::Message(isPaused ? "Got paused Matchmaking" : "Got unzpaused Matchmaking");
}

void Matchmaking::BuildLoadoutToken() {
    const std::string sharkSkin = Prefs::GetString("SelectedSharkSkin");
    const std::string boatSkin = Prefs::GetString("SelectedBoatSkin");
    myPlayerLoadoutToken.sharkSkin = sharkSkin.empty() ? "Mordax" : sharkSkin;
    myPlayerLoadoutToken.boatSkin = boatSkin.empty() ? "RedFishingBoat" : boatSkin;
    myPlayerLoadoutToken.pName = Prefs::GetString("Nickname");
}

void Matchmaking::Report(const std::string& status) {
    StatusUpdated.Invoke(status);
}

// --- Single player, kill and restart

void Matchmaking::SinglePlayer(GameMode mode, bool shutdown) {
    BuildLoadoutToken();
    myGameMode = mode;
    myConnectionMode = ConnectionMode::SinglePlayer;
    didStart = false;
    if (shutdown && Net().IsRunning()) {
        Log::Message("Terminating the previous session");
        KillMatchmaking();
    } else {
        Log::Message("No session was running, or none was to be stopped");
    }
    Net().StartSinglePlayer();
}

void Matchmaking::KillMatchmaking() {
    Log::Message("<color=red>KILLING SERVER</color>");
    if (!Net().IsRunning() || isBeingShutDown || Net().IsShuttingDown())
        return;
    Log::Message("<color=red>KILLING SERVER INSIDEEEE</color>");
    ForgetSession();
    Net().Shutdown();
    DropSubscribers();
}

void Matchmaking::ForgetSession() {
    acceptsConnections = isPlaying = didStart = isJoiningRoom = false;
    quickGameScanCount = 0;
    guestJoinCounter = 0;
    guestPlayers.clear();
}

// All but those of NetworkFinishedShuttingDown, who wait for the shutdown.
void Matchmaking::DropSubscribers() {
    GuestDisconnected.Clear();
    GuestJoined.Clear();
    StatusUpdated.Clear();
    ConnectedToServer.Clear();
    DisconnectedFromServer.Clear();
    Log::Message("READY TO LAUNCH GAME IS NULLED");
    UnreadyToLaunchGame.Clear();
    AllGuestsLoaded.Clear();
    ReadyToLaunchGame.Clear();
    ServerLaunchedGame.Clear();
    MatchStarting.Clear();
}

void Matchmaking::RestartGame() {
    StopAllRoutines();
    KillMatchmaking();
    Start(LoadMenuAfterRestart());
}

Routine Matchmaking::LoadMenuAfterRestart() {
    co_await RealSeconds(3);
    Scenes::Load("Menu");
}

// A refused or failed connection ends where quick play begins, in the same mode. The library has usually stopped the
// session by then; what a kill would have dropped is dropped all the same, so that nothing of the room's windows
// launches the single-player match.
void Matchmaking::RestartAsSinglePlayer() {
    if (!Net().IsRunning() || Net().IsShuttingDown()) {
        ForgetSession();
        DropSubscribers();
    }
    SinglePlayer(myGameMode, true);
}

// --- Session moments

void Matchmaking::NetworkStartBegin() {
    Log::Message(fmt::format("Called as server {}", Net().IsServer() ? "True" : "False"));
    RegisterConnectionTokens(Net().tokens);
}

void Matchmaking::NetworkStartDone() {
    if (myConnectionMode == ConnectionMode::SinglePlayer) {
        Log::Message("Ready to launch single player game");
        ReadyToLaunchGame.Invoke();
        return;
    }
    const bool isHost = Net().IsServer();
    Log::Message(fmt::format("Called as a {}", isHost ? "Server" : "Client"));
    if (isHost) {
        // The room is open, and its code worth giving out, only once the relay says so (RoomOpened).
        Net().SetSessionInfo(roomId, &roomProtocolToken);
    } else {
        Report(ScriptLocalization::LocalMultiplayer::Txt_LookingForGame());
    }
    // The launcher measures the load time from here.
    Prefs::SetDate("LobbyTimeStamp", DateTime::UtcNow());
}

void Matchmaking::RoomOpened() {
    if (!Net().IsServer() || Net().IsShuttingDown())
        return;
    Report(ScriptLocalization::LocalMultiplayer::Txt_ServerCreated());
    Report(ScriptLocalization::LocalMultiplayer::Txt_WaitingForPlayers());
}

bool Matchmaking::OutlivesTheRelay() const {
    return Net().IsServer() && didStart;
}

void Matchmaking::NetworkShutdownBegin() {
    isBeingShutDown = true;
    Log::Message("Network shutdown started");
    // The session outlives this copy, so the answer checks that it is still there.
    Net().OnShutdownDone([self = Handle<Matchmaking>(*this)] {
        if (Matchmaking* matchmaking = self.Get())
            matchmaking->NetworkShutdownCompleted();
    });
}

void Matchmaking::NetworkShutdownCompleted() {
    Log::Message("Network shutdown completed");
    Log::Message("The session manager may start again");
    isBeingShutDown = false;
    NetworkFinishedShuttingDown.Invoke();
}

void Matchmaking::ConnectRefused(std::string_view reason) {
    // Only a guest is ever refused.
    Log::Warning(fmt::format("Connection Refused as client: {}", reason));
    Report(ScriptLocalization::LocalMultiplayer::Txt_ConnectionRefused());
    RestartAsSinglePlayer();
}

// A window that was told the room is being reached, or is open, would otherwise go on saying so.
void Matchmaking::ConnectFailed(std::string_view reason) {
    Log::Warning(fmt::format("Connection Failed: {}", reason));
    Report(ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer());
    RestartAsSinglePlayer();
}

void Matchmaking::SessionConnectFailed(std::string_view reason) {
    Log::Warning(fmt::format("Session Connection Failed as {}: {}", isHosting ? "server" : "client", reason));
    Report(ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer());
    RestartAsSinglePlayer();
}

void Matchmaking::OnEvent(Matchmaking_ServerBeganMatch&) {
    if (Net().IsServer())
        return;
    Log::Message("----- The host began the match -----");
    isPlaying = true;
    MatchStarting.Invoke();
}

void Matchmaking::OnEvent(Matchmaking_ServerLaunchedGame&) {
    if (Net().IsServer())
        return;
    didStart = true;
    Log::Message("----- The host launched the game -----");
    ServerLaunchedGame.Invoke();
}
