/*
 * Fills the table of functions through which the lobby drives matchmaking and the match launcher.
 * The session links look the manager up at the moment of the call, so they follow a replacement
 * without being rebuilt. Listeners do not follow: they sit on the manager that was current when
 * they were added, so they must be added again after a replacement, and removed before it if they
 * are to be removed at all. The launcher, by contrast, is fixed when the table is made.
 */
#include "content/scenes/MenuLinks.h"

#include "flow/launcher/Match.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/GameServices.h"
#include "flow/services/Service.h"
#include "platform/base/Guarded.h"
#include "platform/replication/Connection.h"
#include "platform/scene/Scenes.h"
#include "ui/lobby/HostRoomView.h"

#include <stdexcept>

namespace {

// The lobby replaces the session manager at every mode change, so nobody keeps one.
Matchmaking& Current() {
    // The reference is meant for one call; keeping it would outlast the next ReplaceMatchmaking.
    Matchmaking* current = Service::GetMatchmaking();
    if (!current)
        throw std::runtime_error("There is no session manager under \"Services\"");
    return *current;
}

// The event belongs to the manager passed in, so it is used at once and not stored.
Event<>& SignalOf(Matchmaking& matchmaking, SessionSignal signal) {
    switch (signal) {
    case SessionSignal::ReadyToLaunchGame:
        return matchmaking.ReadyToLaunchGame;
    case SessionSignal::UnreadyToLaunchGame:
        return matchmaking.UnreadyToLaunchGame;
    case SessionSignal::AllGuestsLoaded:
        return matchmaking.AllGuestsLoaded;
    case SessionSignal::DisconnectedFromServer:
        return matchmaking.DisconnectedFromServer;
    case SessionSignal::ServerLaunchedGame:
        return matchmaking.ServerLaunchedGame;
    case SessionSignal::MatchStarting:
        return matchmaking.MatchStarting;
    case SessionSignal::NetworkFinishedShuttingDown:
        return matchmaking.NetworkFinishedShuttingDown;
    }
    // Reached only by a value outside the cases above. There is no default case, so a compiler can
    // warn when a new signal is left out.
    throw std::invalid_argument("No such session signal");
}

void ReplaceMatchmaking() {
    // On the first call there may be no old manager, and then nothing is destroyed.
    if (Matchmaking* old = Service::GetMatchmaking())
        Destroy(Handle<SceneObject>(old->Object()));
    SceneObject* services = Scenes::FindByName("Services");
    if (!services)
        throw std::runtime_error("There is no \"Services\" object to put the session manager under");
    SceneObject& copy = MatchmakingService().Instantiate(*services);
    // From here on the locator, and with it every link that calls Current, gives the new manager.
    Service::SetMatchmaking(copy.Get<Matchmaking>());
}

} // namespace

LobbyLinks MenuLinks(Match& match) {
    // Copied into the link that needs it, since the table outlives this call.
    const Handle<Match> launcher = match;
    return {
        .replaceMatchmaking = ReplaceMatchmaking,
        .killMatchmaking =
            [] {
                // Does nothing without a manager, where the links that use Current throw.
                if (Matchmaking* current = Service::GetMatchmaking())
                    current->KillMatchmaking();
            },
        .singlePlayer = [](GameMode mode) { Current().SinglePlayer(mode, true); },
        .hostPrivateGame = [](GameMode mode) { return Current().HostPrivateGame(mode); },
        .joinPrivateGame = [](GameMode mode, const std::string& code) { Current().JoinPrivateGame(mode, code); },
        .markStarted = [] { Current().didStart = true; },
        .waitUntilAllGuestsAreReady = [] { Current().WaitUntilAllGuestsAreReady(); },
        .restartGame = [] { Current().RestartGame(); },
        .subscribe = [](SessionSignal signal, Action action) { SignalOf(Current(), signal).Add(std::move(action)); },
        .unsubscribe = [](SessionSignal signal, const Action& action) { SignalOf(Current(), signal).Remove(action); },
        .subscribeStatus = [](Handler<const std::string&> handler) { Current().StatusUpdated.Add(std::move(handler)); },
        .unsubscribeStatus =
            [](const Handler<const std::string&>& handler) { Current().StatusUpdated.Remove(handler); },
        .subscribeGuests =
            [](HostRoomView& room) {
                // The listeners carry a handle to the room and pass on only the guest's name,
                // dropping the connection. The room is also named as their owner, which is how
                // unsubscribeGuests finds them without keeping the lambdas.
                const Handle<HostRoomView> shown = room;
                Current().GuestJoined.Add(Handler<Connection&, const std::string&>(
                    &room, [shown](Connection&, const std::string& name) { shown->OnGuestJoined(name); }));
                Current().GuestDisconnected.Add(Handler<Connection&, const std::string&>(
                    &room, [shown](Connection&, const std::string& name) { shown->OnGuestDisconnected(name); }));
            },
        .unsubscribeGuests =
            [](HostRoomView& room) {
                // Removes by owner, so any other listener that the room owns on these two events
                // goes as well.
                Current().GuestJoined.RemoveAllOf(room);
                Current().GuestDisconnected.RemoveAllOf(room);
            },
        .launchGame = Action(&match, &Match::LaunchGame),
        .subscribeGameInitialized = [launcher](Action action) { launcher->GameInitialized.Add(std::move(action)); },
    };
}
