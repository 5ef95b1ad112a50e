#pragma once

#include "flow/config/MatchPlacementsConfig.h"
#include "match/growth/GrowingThresholds.h"
#include "netschema/EntityEventListener.h"
#include "netschema/GameState.h"
#include "platform/base/DateTime.h"
#include "platform/events/Event.h"
#include "platform/replication/NetIds.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class Match;
enum class GameMode;

// The behaviour of the game-state entity on every device, reached as GameLogic::gameData. It builds the level, runs
// the start countdown and the match clock, keeps both boards, and ends the match. Its attach and the GameEndEvent
// handler are declared with their rules (GameDataEventListener.cpp, GameDataEventListenerMatchEnd.cpp).
class GameDataEventListener : public EntityEventListener<IGameState> {
public:
    GrowingThresholds growingData;         // The Mordax rows give the full health of each Mordax level.
    MatchPlacementsConfig matchPlacements; // Experience for each final rank.
    Event<> SharkScoreAction;              // "SharkData.SharkScore" changed; the owner's avatars listen.
    Event<int> SharkLevelAction;           // "SharkData.SharkLevel" changed, with the new level.
    // Player name to score, in the order in which names were first entered: seat order.
    std::vector<std::pair<std::string, int>> leaderboard;
    std::map<NetworkId, int> Ids; // Avatar entity to seat + 1; filled by the host's seating.
    bool leaderboardSet = false;  // Nothing reads it.
    bool lastFive = false;        // The final-seconds banner has shown.
    DateTime timeMatchStart;      // Nothing reads it.
    std::string oldCrowned;       // The player who last heard the crown sound.
    int originalTime = 0;         // The match length in whole seconds (owner).
    // This device's own avatar entity; missing on a device that has none yet.
    Handle<NetEntity> myPlayer;
    std::vector<std::string> geometryList; // The level templates, in the order that ChosenLevel indexes them.
    Event<> GameFinished;    // On the owner, when the clock has run out and every entity has heard of the end.
    Event<> GameInitialized; // On each device, right after the level is built.
    Handle<Match> match;

    // Called by the launcher when the match begins.
    virtual void StartMatch() = 0;
    // The start boost that a rewarded video pays for.
    virtual void Boost(GameMode mode) = 0;
    bool IsGameOver() const { return Entity().IsAttached() && State().GameTime <= 0; }
    // Refreshes the leaderboard from the score slots and gives it sorted for both boards: highest score first, equal
    // scores in seat order. Rows are told apart by PlayerName, since nicknames may be empty or shared: the final
    // board marks this device's own row by it, and each scoreboard Entry carries it as its seatName.
    std::vector<std::pair<std::string, int>> OrderPlayers(IGameState& state);
};
