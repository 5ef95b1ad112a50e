/*
 * Has the tester write its test values to two places: the local preferences, which a new process
 * then reads as progress, and a backend player other than the one logged in. For the second, the
 * tests and the game take turns on one backend file: MakeTarget creates the player, the game logs
 * in and writes, and TargetData opens the file again to read the result. A setting of the backend
 * decides whether the write is accepted, and the outcome ends up in the log.
 */
#include "ui/developer/DummyDataTester.h"

#include "core/settings/Prefs.h"
#include "meta/account/AccountFixture.h"

namespace {

class DummyDataTesterTest : public AccountTest {
protected:
    DummyDataTester& MakeTester() {
        return Spawn("DummyDataTester", [](SceneObject& object) { object.Add<DummyDataTester>(); })
            .Get<DummyDataTester>();
    }

    // Opens the backend's file as the backend program would, while no game holds it.
    UserData TargetData() {
        StartProcess(std::make_unique<RefusingLink>()); // Lets go of the file.
        BackendService service(GameBackendTitle({}), backendFile);
        // This login does not ask for an account to be made, so it relies on MakeTarget having run
        // before. The session token from its answer ties the read that follows to the target
        // player.
        const auto answer = FromJson<LoginAnswer>(Json::Parse(
            service.Handle({.call = "LogIn", .body = ToJson(BackendCall::LogIn{.identifier = "target"}).Dump()}).body));
        return FromJson<UserDataAnswer>(
                   Json::Parse(
                       service.Handle({.call = "ReadUserData", .sessionToken = answer.sessionToken, .body = "{}"})
                           .body))
            .data;
    }

    std::string MakeTarget() {
        // The service is a local, so it is gone when the function returns, before the game's own
        // link opens the same file.
        BackendService service(GameBackendTitle({}), backendFile);
        const BackendReply reply =
            service.Handle({.call = "LogIn",
                            .body = ToJson(BackendCall::LogIn{.identifier = "target", .createsAccount = true}).Dump()});
        return FromJson<LoginAnswer>(Json::Parse(reply.body)).playerId;
    }

    // Has the developer's game write the test data into a player of its own backend, and returns that player's id.
    std::string WriteForTarget(bool isAllowed) {
        const std::string target = MakeTarget();
        StartProcess(
            std::make_unique<EmbeddedLink>(GameBackendTitle({}, {}, {.writesAnyPlayersData = isAllowed}), backendFile));
        // The game logs in as a player of its own, so writing for the target depends on the
        // permission given to the link above.
        LogIn();
        DummyDataTester& tester = MakeTester();
        tester.targetPlayerId = target;
        tester.WriteDummyDataToBackend();
        Settle();
        return target;
    }

    std::filesystem::path backendFile = folder.Path() / "developer.db";
};

} // namespace

TEST_F(DummyDataTesterTest, TheTestValuesMakeAPlayerWhoHasRunTheGameAndOwnsThreeSharkSkins) {
    MakeTester().WriteDummyDataToPrefs();
    Step();
    // The new process has to find the values in the stored preferences, as a later launch of the
    // game would.
    StartProcess();
    progress->InitializeGameData();
    EXPECT_FALSE(*Progress::IsFirstInstall);
    EXPECT_EQ(progress->Experience.Value(), 77);
    // ASSERT stops the test here, because begin() + 3 below would run past the end of a shorter
    // list.
    ASSERT_GE(Progress::InventoryIds->size(), 3u);
    EXPECT_EQ(std::vector(Progress::InventoryIds->begin(), Progress::InventoryIds->begin() + 3),
              (std::vector<std::string>{"03454_sharkskin01_mecha_tier01", "03454_sharkskin02_scarred_tier01",
                                        "03454_sharkskin03_hammer_tier01"}));
}

TEST_F(DummyDataTesterTest, TheBackendWritesAnotherPlayersTestDataWhereItsOperatorAllowsIt) {
    const std::string target = WriteForTarget(true);
    EXPECT_TRUE(Logged(fmt::format("The test data was written to player {}", target)));
    const UserData data = TargetData();
    EXPECT_EQ(data.at("Experience").value, "77");
    EXPECT_EQ(data.at("FirstLoginTimeStamp").value, "12/19/2018 00:53:02");
    EXPECT_EQ(data.at("Nickname").value, DummyDataTester::testNickname);
}

TEST_F(DummyDataTesterTest, TheBackendRefusesToWriteAnotherPlayersTestDataByDefault) {
    WriteForTarget(false);
    EXPECT_TRUE(Logged("The test data was not written: Only the player's own data"));
    EXPECT_FALSE(Logged("The test data was written"));
    EXPECT_TRUE(TargetData().empty());
}

TEST_F(DummyDataTesterTest, AFailedWriteIsAWarningWithTheBackendsError) {
    StartProcess(std::make_unique<RefusingLink>());
    DummyDataTester& tester = MakeTester();
    // The link refuses the connection, so no player with this id has to exist.
    tester.targetPlayerId = "0000000000000001";
    tester.WriteDummyDataToBackend();
    Settle();
    EXPECT_TRUE(Logged("The test data was not written: Connection refused"));
}
