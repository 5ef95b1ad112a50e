/*
 * Runs the backend in process: typed calls go to BackendService::Handle as JSON bodies, and the
 * replies are parsed back into typed answers. The fixture keeps one session token, which LogIn
 * replaces and Send attaches to each call, so a test logs in first and then acts as the player who
 * logged in last. A backend function's refusal arrives as scriptError inside a successful reply,
 * whereas an error of the reply itself fails the test.
 */
#include "content/backend/GameBackend.h"
#include "platform/backend/BackendService.h"
#include "platform/data/JsonMapping.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so neither the service object nor the token
// carries over between tests.
class GameBackendTest : public testing::Test {
protected:
    // The call's type supplies both the name to send and the answer to parse. ADD_FAILURE does not
    // end the test, so the body is still parsed after an error.
    template <class Call>
    typename Call::Answer Send(const Call& call) {
        const BackendReply reply =
            service.Handle({.call = std::string(Call::name), .sessionToken = token, .body = ToJson(call).Dump()});
        if (auto error = reply.Error())
            ADD_FAILURE() << error->Report();
        return FromJson<typename Call::Answer>(Json::Parse(reply.body));
    }

    // Stores the token as well as returning it. A second login is itself sent with the earlier
    // player's token; calls after it use the new one.
    std::string LogIn(const std::string& identifier) {
        return token = Send(BackendCall::LogIn{.identifier = identifier, .createsAccount = true}).sessionToken;
    }

    FunctionAnswer Run(const std::string& function, Json argument) {
        return Send(BackendCall::RunFunction{.function = function, .argument = std::move(argument)});
    }

    BackendService service{
        GameBackendTitle({{.itemId = "NoAds", .itemClass = "Product"}, {.itemId = "SkinGold", .itemClass = "Skin"}},
                         {{"HasAllAds", "true"}}),
        ""};
    std::string token;
};

} // namespace

TEST_F(GameBackendTest, GrantsKnownProductsOnceAndRefusesUnknownOnes) {
    LogIn("player");
    EXPECT_FALSE(Run("GrantPurchasedItem", Json::Array{"NoAds", "SkinGold"}).scriptError);
    EXPECT_FALSE(Run("GrantPurchasedItem", Json::Array{"NoAds"}).scriptError);
    // One unknown item makes the call an error, even though SkinGold is in the catalogue.
    EXPECT_TRUE(Run("GrantPurchasedItem", Json::Array{"SkinGold", "FreeMoney"}).scriptError);
    EXPECT_TRUE(Run("GrantPurchasedItem", Json::Object{}).scriptError);

    const auto items = Send(BackendCall::ReadInventory{}).items;
    // NoAds and SkinGold were each sent twice, yet one of each is expected. A wrong count ends the
    // test here, before the indexing below.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemId, "NoAds");
    EXPECT_EQ(items[1].itemId, "SkinGold");
}

TEST_F(GameBackendTest, SetsStatisticsAndRanksTheBestStageScore) {
    LogIn("first");
    Send(BackendCall::SetDisplayName{.displayName = "Quint"});
    Send(BackendCall::WriteUserData{
        .data = {{"StageRecords", R"({"stagesList":[0,3],"recordsList":[{"score":500,"completion":90.5},)"
                                  R"({"score":800,"completion":12}]})"}}});
    // Leaves out stage 3 and gives stage 0 only 100; the board must still show 800, the best score
    // of the earlier write.
    Send(BackendCall::WriteUserData{
        .data = {{"StageRecords", R"({"stagesList":[0],"recordsList":[{"score":100,"completion":1}]})"}}});
    EXPECT_FALSE(
        Run("UpdatePlayerStatistic", Json::Array{Json::Object{{"StatisticName", "ClaimedDailyReward"}, {"Value", 1}}})
            .scriptError);
    EXPECT_EQ(Send(BackendCall::ReadStatistics{}).statistics.at("ClaimedDailyReward"), 1);
    // ClaimedDailyReward may be set this way but TopScore may not, so 9999 must not reach the
    // board.
    EXPECT_TRUE(Run("UpdatePlayerStatistic", Json::Array{Json::Object{{"StatisticName", "TopScore"}, {"Value", 9999}}})
                    .scriptError);

    LogIn("second");
    Send(BackendCall::WriteUserData{
        .data = {{"StageRecords", R"({"stagesList":[1],"recordsList":[{"score":650,"completion":50}]})"}}});

    const auto board = Send(BackendCall::ReadLeaderboard{.statistic = "TopScore"}).entries;
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].displayName, "Quint");
    EXPECT_EQ(board[0].value, 800);
    EXPECT_EQ(board[1].value, 650);
    EXPECT_FALSE(board[1].displayName.empty());
    // Positions count from zero, so the runner-up has 1.
    EXPECT_EQ(board[1].position, 1);
}

TEST_F(GameBackendTest, ReturnsTitleDataAndTheCatalogue) {
    LogIn("player");
    EXPECT_EQ(Run("GetTitleDataAB", Json::Object{{"TitleKey", "HasAllAds"}}).result, Json("true"));
    EXPECT_EQ(Run("GetCatalogue", {}).result.AsArray()->size(), 2u);
}

TEST(GameBackendOptionsTest, APlayerWritesAnothersUserDataOnlyWhereTheOperatorAllowsIt) {
    for (const bool isAllowed : {false, true}) {
        SCOPED_TRACE(isAllowed);
        BackendService service(GameBackendTitle({}, {}, {.writesAnyPlayersData = isAllowed}), "");
        // Takes the token as a parameter because two players are logged in at once, which the
        // fixture's single token could not express.
        const auto send = [&](std::string_view call, const std::string& token, const Json& body) {
            const BackendReply reply =
                service.Handle({.call = std::string(call), .sessionToken = token, .body = body.Dump()});
            EXPECT_FALSE(reply.Error());
            return Json::Parse(reply.body);
        };
        const auto logIn = [&](const std::string& identifier) {
            return FromJson<LoginAnswer>(
                send("LogIn", "", ToJson(BackendCall::LogIn{.identifier = identifier, .createsAccount = true})));
        };
        const auto write = [&](const std::string& token, const std::string& playerId) {
            const Json argument = Json::Object{{"PlayerId", playerId}, {"Data", Json::Object{{"Experience", "77"}}}};
            return FromJson<FunctionAnswer>(
                send("RunFunction", token,
                     ToJson(BackendCall::RunFunction{.function = "WritePlayerUserData", .argument = argument})));
        };
        const LoginAnswer target = logIn("target");
        const LoginAnswer developer = logIn("developer");

        EXPECT_FALSE(write(developer.sessionToken, developer.playerId).scriptError);
        EXPECT_EQ(write(developer.sessionToken, target.playerId).scriptError.has_value(), !isAllowed);
        // Only the id exactly as the backend gives it names a player.
        for (const std::string& stranger :
             {std::string("00000000000000FF"), target.playerId.substr(8), " " + target.playerId, std::string()})
            EXPECT_TRUE(write(developer.sessionToken, stranger).scriptError) << stranger;

        const auto targetData =
            FromJson<UserDataAnswer>(send("ReadUserData", target.sessionToken, Json::Object{})).data;
        // Reads through the target's own session, so a refused write must leave no data behind as
        // well as report an error.
        EXPECT_EQ(targetData.contains("Experience"), isAllowed);
    }
}
