/*
 * Sends each reward call through the fixture's backend and checks the function name and argument
 * in the request, the success line in the log and the effect on the stored player data.
 */
#include "meta/account/Rewards.h"

#include "meta/account/AccountFixture.h"

TEST_F(AccountTest, RewardFunctionsCarryTheirArgumentsAndSayWhetherTheyWereTaken) {
    Rewards& rewards = Spawn("Rewards", [](SceneObject& object) { object.Add<Rewards>(); }).Get<Rewards>();
    LogIn();
    const std::string skin(tigerSkin);
    struct Case {
        std::function<void()> call;
        const char* function;
        Json argument;
        const char* successLine;
    };
    // Ad and quest rewards travel as a bare array, while the level-up call wraps its list in an
    // object together with the level.
    const Case cases[] = {
        {[&] { rewards.GrantAdRewards({skin}); }, "GrantAdRewards", Json::Array{skin},
         "Grant Bundle Called Successfully"},
        {[&] { rewards.GrantQuestRewards({skin}); }, "GrantQuestRewards", Json::Array{skin},
         "Grant Quest Rewards Called Successfully"},
        {[&] { rewards.GrantLevelUpRewards({skin}, 4); }, "GrantLevelUpRewards",
         Json::Object{{"RewardList", Json::Array{skin}}, {"LevelToClaim", 4}},
         "Grant Level Up Rewards Called Successfully"},
        {[&] { rewards.SetPlayerReadOnlyData({{"Tier", "gold"}}); }, "UpdateReadOnlyData",
         Json::Object{{"Tier", "gold"}}, "Update Read Only Data Called Successfully"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.function);
        test.call();
        Settle();
        // The newest request must still be the function call, which holds only if finishing it
        // starts no further request.
        const auto sent = FromJson<BackendCall::RunFunction>(Json::Parse(begun.back().body));
        EXPECT_EQ(sent.function, test.function);
        EXPECT_EQ(sent.argument, test.argument);
        EXPECT_TRUE(Logged(test.successLine));
    }
    // Three calls granted the same skin, yet one item is there: a repeated grant adds no second
    // copy.
    EXPECT_EQ(Ask(BackendCall::ReadInventory{}).items.size(), 1u);
    EXPECT_EQ(Ask(BackendCall::ReadUserData{}).readOnlyData.at("Tier").value, "gold");

    // A function that refuses its argument has not succeeded, whatever the transport says.
    rewards.GrantQuestRewards({"03454_free_money"});
    Settle();
    EXPECT_TRUE(Logged("GrantQuestRewards was refused"));
}
