/*
 * Checks when the messaging component registers a device for push notifications: it needs both a
 * token from the push service and a login, in either order. A recording link stands in for the
 * backend and a push service hands out tokens on demand, so a test decides which comes first. Both
 * are installed before the component is spawned, because it asks about the push service when it
 * starts.
 */
#include "meta/services/Messaging.h"

#include "meta/account/Account.h"
#include "platform/services/BackendClient.h"
#include "support/EngineTest.h"

namespace {

// Records what reaches the backend, and answers each call with an empty success.
class RecordingLink : public BackendLink {
public:
    explicit RecordingLink(std::vector<BackendRequest>& sent) : sent(sent) {}

    void Begin(const BackendRequest& request) override {
        sent.push_back(request);
        waiting = true;
    }
    std::optional<BackendReply> Poll(std::chrono::milliseconds) override {
        // Hands out one reply per Begin: the exchange clears the flag, so a further poll finds
        // nothing until the next request.
        if (!std::exchange(waiting, false))
            return std::nullopt;
        return BackendReply{.body = "{}"};
    }

    // Refers to the fixture's list, so the requests stay readable there while the client owns this
    // link.
    std::vector<BackendRequest>& sent;
    bool waiting = false;
};

// A push service whose token comes when the test says.
class HeldPush : public PushService {
public:
    void CheckDependencies(Handler<PushAvailability> done) override { done(availability); }

    // Static, so that a test can choose the answer before Begin creates the service.
    static inline PushAvailability availability = PushAvailability::Available;
};

class MessagingTest : public EngineTest {
protected:
    MessagingTest() { Begin(); }

    // A new process: the push service starts again.
    void Begin() {
        Restart();
        sent.clear();
        Engine::Install<BackendClient>(std::make_unique<RecordingLink>(sent));
        push = &Engine::Install<PushService, HeldPush>();
        Spawn("Services", [](SceneObject& object) { object.Add<Messaging>(); });
        // Lets the component start and subscribe to tokens. A token sent earlier could be missed.
        Step();
    }

    void LogIn() {
        Account::isLoggedIn = true;
        static_cast<Event<>&>(Account::LoggedIn).Invoke();
        Step(2);
    }

    void Token(const std::string& token) {
        push->tokenReceived.Invoke(token);
        Step(2);
    }

    std::vector<BackendRequest> sent;
    HeldPush* push = nullptr;
};

} // namespace

TEST_F(MessagingTest, RegistersOnceThereAreBothATokenAndALogin) {
    struct Case {
        const char* name;
        bool tokenFirst;
    };
    for (const Case& order : {Case{"token first", true}, Case{"login first", false}}) {
        SCOPED_TRACE(order.name);
        Begin();
        // Performs one half alone, which must send nothing, and the other half follows below.
        // Token first therefore registers at the login, and login first registers when the token
        // arrives.
        order.tokenFirst ? Token("a1b2c3") : LogIn();
        EXPECT_TRUE(sent.empty());
        order.tokenFirst ? LogIn() : Token("a1b2c3");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].call, "RegisterForPush");
        const Json body = Json::Parse(sent[0].body);
        EXPECT_EQ(*body.Find("deviceToken")->AsString(), "a1b2c3");
        EXPECT_EQ(*body.Find("confirmationMessage")->AsString(), "Push notifications registered successfully");
        EXPECT_FALSE(Logged("a1b2c3")) << "the token addresses the device";
    }
}

TEST_F(MessagingTest, AnEmptyTokenSendsNothingAndEveryLaterTokenSendsAgain) {
    LogIn();
    // An empty token counts as no token. Each of the two that follow then registers by itself,
    // since a new token replaces the address of the device.
    Token("");
    EXPECT_TRUE(sent.empty());
    Token("first");
    Token("second");
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(MessagingTest, APushServiceThatCannotStartSaysWhyAndNeverRegisters) {
    // The constructor has already begun once with an available service, so the process is begun
    // again under this setting. It is put back straight afterwards because a static value would
    // carry over into other tests.
    HeldPush::availability = PushAvailability::Disabled;
    Begin();
    HeldPush::availability = PushAvailability::Available;
    EXPECT_TRUE(Logged("Push messaging cannot start: Disabled"));
    LogIn();
    Token("a1b2c3");
    EXPECT_TRUE(sent.empty()) << "no token handler was subscribed";
}
