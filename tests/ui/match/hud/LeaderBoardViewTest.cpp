/*
 * Checks how the standings of a game state turn into the rows of the leaderboard. Rows 0 to 2 hold
 * the best three players, and row 3 belongs to the own player. The own row is filled separately
 * and hidden by HideOwnRowIfListed when that player is already among the three. That decision
 * needs both the standings and the own row, so the tests call it after the two of them, in either
 * order.
 */
#include "ui/match/hud/LeaderBoardView.h"

#include "content/screens/MatchHud.h"
#include "netschema/GameState.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/match/hud/MatchHud.h"

namespace {

// The standings of the match HUD over a game state of four players.
class LeaderBoardViewTest : public EngineTest {
protected:
    LeaderBoardViewTest() {
        MatchHud& hud = AddMatchHud(SceneObject::Create("menu"));
        hud.ShowMatchHUD();
        board = &*hud.leaderboardPanel;
        // The factory returns an owning pointer to the base type. It is kept in made for as long
        // as the test runs, and state is a plain view of the same object.
        made = TypeFactory<GameState>::Instance().Create();
        state = static_cast<GameState*>(made.get());
        Seat(0, "Rusty", 300);
        Seat(1, "", 500);
        Seat(2, "Marlin", 300);
        Seat(3, "Rusty", 100); // A nickname that another player has too.
    }

    void Seat(size_t seat, std::string nickname, int score) {
        PlayerInfo& player = state->PlayerScores[seat];
        // Player names count from one, so seat 0 is "Player_1". They are unique, while nicknames
        // may be empty or repeated.
        player.PlayerName = fmt::format("Player_{}", seat + 1);
        player.PlayerNickname = std::move(nickname);
        player.PlayerScore = score;
        // The multiples 0x102030, 0x204060 and so on give each seat a colour of its own, so a
        // matching colour shows that the row took it from the right player.
        player.PlayerColor = Color::Hex(0x102030 * static_cast<uint32_t>(seat + 1));
    }

    std::string Row(size_t row) const { return board->entries[row].PlayerName->text; }
    // The row is switched as a whole, so the check looks at the parent of the name text and not at
    // the text itself.
    bool IsOwnRowShown() const { return board->entries[3].PlayerName->Object().Parent()->IsActiveSelf(); }

    LeaderBoardView* board = nullptr;
    std::unique_ptr<NetObject> made;
    GameState* state = nullptr;
};

TEST_F(LeaderBoardViewTest, TheBestThreeAreListedInTheirColoursWithMordaxMarked) {
    state->PlayerScores[1].IsShark = true;
    board->ShowStandings(*state);
    // Equal scores keep their seat order, and a player without a nickname goes by its player name.
    EXPECT_EQ(Row(0), "Player_2");
    // The scores by seat are 300, 500, 300 and 100. Seat 1 leads, and seats 0 and 2 tie, so
    // "Rusty" comes before "Marlin".
    EXPECT_EQ(Row(1), "Rusty");
    EXPECT_EQ(Row(2), "Marlin");
    EXPECT_EQ(board->entries[0].PlayerScore->text, "500");
    EXPECT_EQ(board->entries[2].PlayerName->color, state->PlayerScores[2].PlayerColor.Get());
    EXPECT_TRUE(board->entries[0].MordaxIndicator->Object().IsActiveSelf());
    EXPECT_FALSE(board->entries[1].MordaxIndicator->Object().IsActiveSelf());
}

TEST_F(LeaderBoardViewTest, TheOwnRowHidesWhileTheOwnPlayerIsInTheTopThree) {
    // The own player shares its nickname with the leader; only the player name tells them apart.
    board->ShowOwnRow("Player_4", "Rusty", 100, Color::white);
    board->ShowStandings(*state);
    board->HideOwnRowIfListed();
    // Seat 3 is fourth with 100 points, while seat 0, also called "Rusty", is listed. A match by
    // nickname would hide the row here by mistake.
    EXPECT_TRUE(IsOwnRowShown());
    EXPECT_EQ(board->entries[3].PlayerScore->text, "100");

    // 400 points lift the own player to second place behind 500, so its own row would now repeat a
    // listed one.
    state->PlayerScores[3].PlayerScore = 400;
    board->ShowStandings(*state);
    board->ShowOwnRow("Player_4", "Rusty", 400, Color::white);
    board->HideOwnRowIfListed();
    EXPECT_FALSE(IsOwnRowShown());

    // 200 points are below both scores of 300. The row has to come back after having been hidden,
    // and with the new score.
    state->PlayerScores[3].PlayerScore = 200; // Fourth again.
    board->ShowStandings(*state);
    board->ShowOwnRow("Player_4", "Rusty", 200, Color::white);
    board->HideOwnRowIfListed();
    EXPECT_TRUE(IsOwnRowShown());
    EXPECT_EQ(board->entries[3].PlayerScore->text, "200");
}

TEST_F(LeaderBoardViewTest, AnOwnPlayerWithoutANicknameIsFoundByItsPlayerName) {
    board->ShowOwnRow("Player_2", "", 500, Color::white);
    board->ShowStandings(*state);
    board->HideOwnRowIfListed();
    // Player_2 leads with 500 points. With an empty nickname on both sides, the player name has to
    // provide the match, and it is also the text written into the hidden row.
    EXPECT_FALSE(IsOwnRowShown());
    EXPECT_EQ(board->entries[3].PlayerName->text, "Player_2");
}

} // namespace
