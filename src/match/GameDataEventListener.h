#pragma once

#include "netschema/EntityEventListener.h"
#include "netschema/GameState.h"
#include "platform/events/Event.h"

#include <string>
#include <utility>
#include <vector>

// The behaviour of the game-state entity on every device, reached as GameLogic::gameData: it builds the level, runs
// the start countdown and the match clock, keeps the scoreboard and ends the match.
class GameDataEventListener : public EntityEventListener<IGameState> {
public:
    // This device's own avatar entity; missing on a device that has none yet.
    Handle<NetEntity> myPlayer;
    // Raised when "SharkData.SharkScore" changes; the owner's avatars listen.
    Event<> SharkScoreAction;
    // Raised with the new level when "SharkData.SharkLevel" changes.
    Event<int> SharkLevelAction;
    // Raised on the host when the clock has run out and every entity has heard of the end.
    Event<> GameFinished;
    // Player name to score, in the order in which names were first entered: seat order.
    std::vector<std::pair<std::string, int>> leaderboard;

    // Refreshes the leaderboard from the score slots and gives it sorted for both boards: highest score first, equal
    // scores in seat order.
    std::vector<std::pair<std::string, int>> OrderPlayers(IGameState& state);
};
