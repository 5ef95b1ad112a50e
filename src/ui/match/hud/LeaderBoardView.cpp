/*
 * Ranks the occupied seats of the replicated state, writes the best into the top rows and keeps
 * this device's player in a row below. ShowStandings remembers the player names it lists and
 * ShowOwnRow remembers the own one; HideOwnRowIfListed compares them to decide whether the own row
 * is needed.
 */
#include "ui/match/hud/LeaderBoardView.h"

#include "netschema/GameState.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"

#include <algorithm>

std::string ShownName(const std::string& nickname, const std::string& playerName) {
    return nickname.empty() ? playerName : nickname;
}

std::vector<int> LeaderBoardView::RankSeats(const GameState& state) {
    std::vector<int> seats;
    // An empty player name marks a free seat, which is left out of the ranking.
    for (int seat = 0; seat < GameState::seats; ++seat)
        if (!state.PlayerScores[static_cast<size_t>(seat)].PlayerName.Get().empty())
            seats.push_back(seat);
    const auto score = [&](int seat) { return state.PlayerScores[static_cast<size_t>(seat)].PlayerScore.Get(); };
    // The sort is not stable by itself, so the seat number breaks ties: scores 5, 8, 5 in seats 0,
    // 1, 2 give the order 1, 0, 2.
    std::ranges::sort(seats, [&](int a, int b) { return score(a) != score(b) ? score(a) > score(b) : a < b; });
    return seats;
}

void LeaderBoardView::ShowStandings(const GameState& state) {
    const std::vector<int> ranked = RankSeats(state);
    // With two players only rows 0 and 1 are written.
    for (size_t row = 0; row < topRows && row < ranked.size() && row < entries.size(); ++row) {
        const PlayerInfo& player = state.PlayerScores[static_cast<size_t>(ranked[row])];
        const Entry& entry = entries[row];
        const Color color = player.PlayerColor.Get();
        entry.PlayerName->text = ShownName(player.PlayerNickname.Get(), player.PlayerName.Get());
        entry.PlayerName->color = color;
        entry.PlayerScore->text = std::to_string(player.PlayerScore.Get());
        entry.PlayerScore->color = color;
        if (entry.MordaxIndicator)
            entry.MordaxIndicator->Object().SetActive(player.IsShark.Get());
        // Kept even when the row shows a nickname, because the own row is matched by player name.
        listedPlayers[row] = player.PlayerName.Get();
    }
}

void LeaderBoardView::ShowOwnRow(std::string playerName, const std::string& nickname, int score, Color color) {
    // The argument is moved from here, so the label below must read `ownPlayer`.
    ownPlayer = std::move(playerName);
    if (entries.size() <= topRows)
        return;
    const Entry& own = entries[topRows];
    own.PlayerName->text = ShownName(nickname, ownPlayer);
    own.PlayerName->color = color;
    own.PlayerScore->text = std::to_string(score);
    own.PlayerScore->color = color;
}

void LeaderBoardView::HideOwnRowIfListed() {
    // Unused slots of `listedPlayers` are empty strings, so an empty own name would match one and
    // hide the row.
    if (entries.size() <= topRows || ownPlayer.empty())
        return;
    const bool isListed = std::ranges::find(listedPlayers, ownPlayer) != listedPlayers.end();
    if (SceneObject* container = entries[topRows].PlayerName->Object().Parent())
        container->SetActive(!isListed);
}
