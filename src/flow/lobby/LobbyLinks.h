#pragma once

#include "flow/config/GameMode.h"
#include "mordaxmode/run/StageType.h"
#include "platform/events/Handler.h"

#include <functional>
#include <memory>
#include <string>

class HostRoomView;
struct Material;

// What the session manager raises without arguments, and the lobby listens for.
enum class SessionSignal {
    ReadyToLaunchGame,
    UnreadyToLaunchGame,
    AllGuestsLoaded,
    DisconnectedFromServer,
    ServerLaunchedGame,
    MatchStarting,
    NetworkFinishedShuttingDown,
};

// The lobby's reach into its neighbours: the current session manager (Service::GetMatchmaking), the match launcher of
// the same scene, the lobby's bus and the scene's dialog panel. The Menu scene's recipe fills it. A piece that is not
// filled in is not in the game yet, and the lobby leaves the buttons that would need it switched off.
struct LobbyLinks {
    // --- The session manager

    // Destroys the session manager's object, if there is one, and copies its template under "Services".
    std::function<void()> replaceMatchmaking;
    // Stops the running session, if any, and drops the session manager's subscribers.
    std::function<void()> killMatchmaking;
    // A single-player session of the mode, stopping one that runs.
    std::function<void(GameMode)> singlePlayer;
    // Opens a private room and gives its code.
    std::function<std::string(GameMode)> hostPrivateGame;
    std::function<void(GameMode, const std::string& code)> joinPrivateGame;
    // From now on the room refuses whoever else asks to join.
    std::function<void()> markStarted;
    std::function<void()> waitUntilAllGuestsAreReady;
    // Stops everything and loads "Menu" afresh a moment later.
    std::function<void()> restartGame;

    // Subscribers are known by object and method, so a fresh handler of the same pair removes the earlier one.
    std::function<void(SessionSignal, Action)> subscribe;
    std::function<void(SessionSignal, const Action&)> unsubscribe;
    std::function<void(Handler<const std::string&>)> subscribeStatus;
    std::function<void(const Handler<const std::string&>&)> unsubscribeStatus;
    // A card for each guest who joins, taken away when that guest leaves.
    std::function<void(HostRoomView&)> subscribeGuests;
    std::function<void(HostRoomView&)> unsubscribeGuests;

    // --- The match launcher

    Action launchGame;
    // Raised when the match's level is in place.
    std::function<void(Action)> subscribeGameInitialized;

    // --- Mordax mode's stage choice

    std::function<void(Action onPlay, Action onClose)> showStageSelect;
    std::function<void()> hideStageSelect;
    std::function<void(Handler<StageType>)> subscribeStageChanged;
    // Shows a toast for each stage that the last run unlocked; at every lobby start.
    std::function<void()> initStageToasts;
    // The lobby tutorial, or the contextual tips once it is done.
    std::function<void()> initOnboarding;

    // --- The rest of the scene

    // Opens the lobby's bus afresh; first thing at every lobby wake.
    std::function<void()> openLobbyBus;
    // The skins screen saved a shark with this colour swap.
    std::function<void(Handler<const std::shared_ptr<Material>&>)> subscribeSharkSkinSelected;
    // The skins screen saved its selection; both skins are stored by then, while the shark's message above comes
    // before the boat is.
    std::function<void(Action)> subscribeSkinsSelected;
    std::function<void()> publishActivateBoost;
    std::function<void(const std::string&)> showMessage;

    bool CanPlayQuickly() const { return singlePlayer && launchGame && subscribe && subscribeGameInitialized; }
    bool CanHost() const {
        return hostPrivateGame && killMatchmaking && markStarted && waitUntilAllGuestsAreReady && subscribe &&
               unsubscribe && subscribeStatus && unsubscribeStatus && subscribeGuests && unsubscribeGuests &&
               launchGame && subscribeGameInitialized;
    }
    bool CanJoin() const {
        return joinPrivateGame && killMatchmaking && subscribe && unsubscribe && subscribeStatus && unsubscribeStatus &&
               launchGame;
    }
};
