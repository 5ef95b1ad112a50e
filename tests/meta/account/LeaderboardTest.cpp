/*
 * Drives a leaderboard component against the fixture's backend: a test starts a request, lets
 * Settle finish it, then reads the list, the log or the request body. Logging in comes first where
 * a score must be ranked, because the login pushes the saved record.
 */
#include "meta/account/Leaderboard.h"

#include "meta/account/AccountFixture.h"

namespace {

class LeaderboardTest : public AccountTest {
protected:
    Leaderboard& board =
        Spawn("LeaderboardView", [](SceneObject& object) { object.Add<Leaderboard>(); }).Get<Leaderboard>();

    // The count that the last fetch asked for, if it asked for one.
    std::optional<int64_t> CountAskedFor() const {
        // Reads the newest request, so it needs at least one begun request and must run before
        // another one starts.
        const Json body = Json::Parse(begun.back().body);
        const Json* count = body.Find("maxCount");
        return count ? count->AsInteger() : std::nullopt;
    }
};

} // namespace

TEST_F(LeaderboardTest, FetchesPagesOfTheTopScoresAndKeepsTheLast) {
    progress->InitializeGameData();
    progress->SaveStageRecords(StageType::Japan, 800, 60.0f);
    LogIn(); // Its push carries the record that the board ranks.

    board.GetLeaderBoard(0, "TopScore", 0);
    Settle();
    // A count of 0 is left out of the request, as is -1 in the next test, while 10 is sent as it
    // stands.
    EXPECT_EQ(CountAskedFor(), std::nullopt);
    ASSERT_TRUE(board.playerList);
    ASSERT_EQ(board.playerList->size(), 1u);
    EXPECT_EQ(board.playerList->at(0).value, 800);
    EXPECT_EQ(board.playerList->at(0).position, 0);
    EXPECT_FALSE(board.playerList->at(0).displayName.empty());

    board.GetLeaderBoard(5, "TopScore", 10);
    Settle();
    EXPECT_EQ(CountAskedFor(), 10);
    ASSERT_TRUE(board.playerList);
    // Position 5 lies past the single ranked player, so the fetch succeeds with an empty list that
    // replaces the former one.
    EXPECT_TRUE(board.playerList->empty());
}

TEST_F(LeaderboardTest, AFailedFetchKeepsWhatWasThereAndSaysWhy) {
    board.GetLeaderBoard(0, "TopScore", -1); // Before any login.
    Settle();
    EXPECT_EQ(CountAskedFor(), std::nullopt);
    EXPECT_FALSE(board.playerList);
    EXPECT_TRUE(Logged("Here's some debug information:"));
    EXPECT_TRUE(Logged("NotLoggedIn"));

    LogIn();
    board.UpdatePlayerStatistic("TopScore", 99999); // The backend's own.
    Settle();
    EXPECT_FALSE(Logged("UpdateSuccess"));
    EXPECT_TRUE(Logged("\"TopScore\" cannot be set"));
    EXPECT_TRUE(Logged("Here's some debug information:"));
    board.UpdatePlayerStatistic("Shares", 3);
    Settle();
    EXPECT_TRUE(Logged("UpdateSuccess"));
    EXPECT_EQ(Ask(BackendCall::ReadStatistics{}).statistics.at("Shares"), 3);
}
