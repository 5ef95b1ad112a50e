/*
 * Checks that BackendClient answers on a later step, in the order of sending, and never holds up
 * the game. Calls wait in a queue and go to the link one at a time, so a call sent right behind a
 * login already has its session. EmbeddedLink gives real answers, while SilentLink takes requests
 * and never replies.
 */
#include "platform/services/BackendClient.h"
#include "platform/backend/EmbeddedLink.h"
#include "support/EngineTest.h"

namespace {

// A backend that never answers, as one that is down or hanging looks from the game.
class SilentLink : public BackendLink {
public:
    // The requests are kept in the test's own vector, because the link itself is handed over to
    // the client. That vector has to outlive the link.
    explicit SilentLink(std::vector<BackendRequest>& begun) : begun(begun) {}

    void Begin(const BackendRequest& request) override { begun.push_back(request); }
    std::optional<BackendReply> Poll(std::chrono::milliseconds) override { return std::nullopt; }

    std::vector<BackendRequest>& begun;
};

using BackendClientTest = EngineTest;

} // namespace

TEST_F(BackendClientTest, AnswersEachCallOnceOnALaterStepWithTheSessionOfTheLoginBefore) {
    auto& client = Engine::Install<BackendClient>(std::make_unique<EmbeddedLink>(BackendTitle{}, ""));
    std::vector<std::string> heard;
    std::string seenToken = "unset";
    // Sent ahead of the login, so it is refused, and its error is still heard in its turn.
    client.Send(
        BackendCall::WriteUserData{.data = {{"Coins", "1"}}},
        [&](const EmptyAnswer&) { heard.push_back("early write"); },
        [&](const BackendError& error) { heard.push_back(EnumName(error.code)); });
    client.Send(BackendCall::LogIn{.identifier = "device", .createsAccount = true}, [&](const LoginAnswer& answer) {
        seenToken = answer.sessionToken;
        heard.push_back("login");
    });
    // Queued before the login is answered. That it succeeds, and that the read returns 2, shows
    // that each call waits for the one before.
    client.Send(BackendCall::WriteUserData{.data = {{"Coins", "2"}}},
                [&](const EmptyAnswer&) { heard.push_back("write"); });
    client.Send(BackendCall::ReadUserData{},
                [&](const UserDataAnswer& answer) { heard.push_back("read " + answer.data.at("Coins").value); });
    EXPECT_TRUE(heard.empty());
    // Nothing is delivered inside Send, so steps must run until the queue is empty.
    ASSERT_TRUE(RunUntil([&] { return client.IsIdle(); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"NotLoggedIn", "login", "write", "read 2"}));
    EXPECT_EQ(seenToken, "");
}

TEST_F(BackendClientTest, RunsOnWithoutWaitingWhenTheBackendIsSilent) {
    std::vector<BackendRequest> begun;
    auto& client = Engine::Install<BackendClient>(std::make_unique<SilentLink>(begun));
    int answers = 0;
    client.Send(BackendCall::ReadTitleData{}, [&] { ++answers; }, [&] { ++answers; });
    client.Send(BackendCall::ReadTitleData{}, [&] { ++answers; }, [&] { ++answers; });
    Step(30);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(begun.size(), 1u); // Sent once, never again, and the next waits its turn.
    EXPECT_FALSE(client.IsIdle());
}
