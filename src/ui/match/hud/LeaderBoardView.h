#pragma once

#include "core/ui/Entry.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <vector>

class GameState;

// The standings during play: rows 0 to 2 hold the three best players, row 3 this device's player, which hides while
// that player is among the three. The match data and the own avatar write into it.
class LeaderBoardView : public Component {
public:
    static constexpr int topRows = 3;

    // Rows 0 to 2 are the ranks 1 to 3, row 3 the own player. The own row's texts share the parent of its name text,
    // which shows and hides as a whole.
    std::vector<Entry> entries;

    // Seats that hold a player, best score first; equal scores keep their seat order.
    static std::vector<int> RankSeats(const GameState& state);

    // Rewrites the top rows from the replicated scores, each in its player's colour, with the Mordax mark on whoever is
    // Mordax. A player without a nickname is listed under its player name.
    void ShowStandings(const GameState& state);
    // The own row. `playerName` tells the own player apart, since nicknames may be empty or shared.
    void ShowOwnRow(std::string playerName, const std::string& nickname, int score, Color color);
    // Once a frame on the device that steers the own avatar: the own row hides while the own player stands in a top
    // row.
    void HideOwnRowIfListed();

private:
    std::array<std::string, topRows> listedPlayers; // The player names that the top rows show.
    std::string ownPlayer;
};

// The label of a player on the boards.
std::string ShownName(const std::string& nickname, const std::string& playerName);
