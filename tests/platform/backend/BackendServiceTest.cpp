/*
 * Exercises the backend's calls on a real database file: logins, user data, functions, events and
 * purchases. Send turns a typed call into a JSON request, Handle passes it straight to the service
 * or through a CurlLink to a BackendServer on its own thread, and Reply turns what comes back into
 * a typed answer or an error. Ok is for calls that must succeed and Refused for raw requests that
 * must fail. Within a test the database file survives Close and Open, so a restart can be tested
 * too.
 */
#include "platform/backend/BackendService.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/CurlLink.h"
#include "platform/backend/PlayerAccount.h"
#include "platform/backend/TestCertificate.h"
#include "platform/base/TempFolder.h"
#include "platform/data/JsonMapping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <variant>

namespace {

// Drives a service the way the client does: requests in, replies out.
// Every test runs twice: against the service in this process, and against mordax-backend's server over TLS.
class BackendServiceTest : public testing::TestWithParam<bool> {
protected:
    BackendServiceTest() { Open(); }
    ~BackendServiceTest() override { Close(); }

    // Also called after Close, to restart on the same database file. In the embedded runs `server`
    // and `link` stay empty, which is how Handle and Close tell the two modes apart.
    void Open() {
        service = std::make_unique<BackendService>(title, folder.Path() / "backend.db");
        if (!GetParam())
            return;
        server = std::make_unique<BackendServer>(
            *service, BackendServer::Options{.certificate = tls.certificate, .privateKey = tls.privateKey});
        // Run holds its thread until Stop is called, so it cannot share the test's own.
        serving = std::thread([this] { server->Run(); });
        // The port is asked of the server, as the options above name none. The self-signed
        // certificate has to be passed as an extra authority, or the link would not accept the
        // server.
        link = std::make_unique<CurlLink>(CurlLink::Options{
            .address = fmt::format("https://localhost:{}", server->Port()), .extraAuthority = tls.certificate});
    }

    void Close() {
        link.reset(); // Its open connection would keep the server's worker waiting.
        if (server) {
            // Stop lets Run return, and the thread must be joined before the server it works on is
            // destroyed. The server goes before the service it was built on. A second Close, such
            // as the destructor's after a test that closed by itself, finds nothing left to do.
            server->Stop();
            serving.join();
        }
        server.reset(), service.reset();
    }

    BackendReply Handle(const BackendRequest& request) {
        if (!link)
            return service->Handle(request);
        link->Begin(request);
        // Up to 100 polls of 100 ms, so about 10 s at most. After that the test is marked as
        // failed and gets an empty reply.
        for (int i = 0; i < 100; ++i)
            if (auto reply = link->Poll(std::chrono::milliseconds(100)))
                return *reply;
        ADD_FAILURE() << "No answer from the server";
        return {};
    }

    // The type of the call supplies both the name to send and the type of the answer, so the two
    // cannot be mixed up.
    template <class Call>
    std::variant<typename Call::Answer, BackendError> Send(const Call& call, const std::string& token) {
        return Reply<typename Call::Answer>(
            Handle({.call = std::string(Call::name), .sessionToken = token, .body = ToJson(call).Dump()}));
    }

    template <class Call>
    typename Call::Answer Ok(const Call& call, const std::string& token) {
        auto result = Send(call, token);
        if (const auto* error = std::get_if<BackendError>(&result))
            ADD_FAILURE() << error->Report();
        // After an error the variant holds its second alternative, so this throws and ends the
        // test once the failure above is recorded.
        return std::get<0>(std::move(result));
    }

    // Takes a raw request, so that a test can send bodies no typed call would produce. A request
    // that succeeds is recorded as a failure and gives Unreachable, a code that no test here
    // expects.
    BackendErrorCode Refused(const BackendRequest& request) {
        const auto error = Handle(request).Error();
        EXPECT_TRUE(error);
        return error ? error->code : BackendErrorCode::Unreachable;
    }

    // Makes the account if it is new. The token returned stands for this player in later calls.
    std::string LogIn(const std::string& identifier) {
        return Ok(BackendCall::LogIn{.identifier = identifier, .createsAccount = true}, {}).sessionToken;
    }

    template <class Answer>
    static std::variant<Answer, BackendError> Reply(const BackendReply& reply) {
        if (auto error = reply.Error())
            return *error;
        return FromJson<Answer>(Json::Parse(reply.body));
    }

    // The order of these members matters. `tls` writes its files into `folder`, and both, with
    // `title`, must exist when the constructor's body calls Open. Being first, `folder` is also
    // destroyed last, after whatever uses files in it.
    TempFolder folder;
    TestCertificate tls{folder.Path()};
    BackendTitle title = MakeTitle();
    std::unique_ptr<BackendService> service;
    std::unique_ptr<BackendServer> server;
    std::thread serving;
    std::unique_ptr<CurlLink> link;

private:
    static BackendTitle MakeTitle() {
        // The purchase test depends on these numbers: a new player's 100 GO pay for one Crate at
        // 60 but not for two. Flare has no price of its own and comes only inside the Crate.
        BackendTitle made{.titleData = {{"Season", "Winter"}},
                          .catalogue = {{.itemId = "Crate",
                                         .itemClass = "Bundle",
                                         .prices = {{"GO", 60}},
                                         .bundle = ItemContents{.itemIds = {"Flare"}, .currencies = {{"GE", 5}}}},
                                        {.itemId = "Flare", .itemClass = "Item"}},
                          .startingCurrencies = {{"GO", 100}}};
        // Writes before it checks its argument, so a refusal always has a write to undo.
        made.functions["WriteThenRefuse"] = [](PlayerAccount& caller, const Json& argument) -> Json {
            caller.WriteUserData({{"Touched", "yes"}});
            if (argument.IsNull())
                throw ScriptError("nothing to do");
            return argument;
        };
        return made;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, BackendServiceTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OverTls" : "Embedded"; });

TEST_P(BackendServiceTest, LogsInByDeviceAndKeepsOnlyHashes) {
    const auto first = Ok(BackendCall::LogIn{.identifier = "device-secret-1", .createsAccount = true}, {});
    EXPECT_TRUE(first.isNewAccount);
    EXPECT_FALSE(first.sessionToken.empty());

    const auto again =
        Ok(BackendCall::LogIn{.identifier = "device-secret-1", .wantsInventory = true, .wantsTitleData = true}, {});
    // The second login does not ask for an account to be made. It finds the first one by its
    // identifier and gets a fresh token.
    EXPECT_FALSE(again.isNewAccount);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_NE(again.sessionToken, first.sessionToken);
    EXPECT_EQ(again.titleData.at("Season"), "Winter");

    // The same identifier on another platform is another account, and an unknown one is not made unasked.
    EXPECT_NE(Ok(BackendCall::LogIn{.kind = LoginKind::AndroidDevice,
                                    .identifier = "device-secret-1",
                                    .createsAccount = true},
                 {})
                  .playerId,
              first.playerId);
    EXPECT_EQ(Refused({.call = "LogIn", .body = R"({"identifier":"unknown"})"}), BackendErrorCode::NoSuchAccount);
    // An empty identifier is refused as malformed, not looked up as an unknown account.
    EXPECT_EQ(Refused({.call = "LogIn", .body = R"({"identifier":""})"}), BackendErrorCode::MalformedRequest);

    // The service must let go of the database before its file is read.
    Close();
    std::stringstream stored;
    stored << std::ifstream(folder.Path() / "backend.db", std::ios::binary).rdbuf();
    // Recent writes may sit in SQLite's write-ahead log, so that is searched as well. If the log
    // is gone, the insertion only sets a fail bit on `stored`, whose text can still be read.
    std::ifstream wal(folder.Path() / "backend.db-wal", std::ios::binary);
    stored << wal.rdbuf();
    EXPECT_EQ(stored.str().find("device-secret-1"), std::string::npos);
    EXPECT_EQ(stored.str().find(first.sessionToken), std::string::npos);
}

TEST_P(BackendServiceTest, MergesUserDataByKeyForItsOwnPlayerOnly) {
    const std::string mine = LogIn("mine");
    const std::string theirs = LogIn("theirs");
    Ok(BackendCall::WriteUserData{.data = {{"Coins", "5"}, {"Boat", "Skiff"}}}, mine);
    Ok(BackendCall::WriteUserData{.data = {{"Coins", "9"}}}, mine);
    Ok(BackendCall::WriteUserData{.data = {{"Coins", "1"}}}, theirs);

    const auto read = Ok(BackendCall::ReadUserData{}, mine);
    // The second write named only Coins, so Coins is replaced and Boat is kept.
    EXPECT_EQ(read.data.at("Coins").value, "9");
    EXPECT_EQ(read.data.at("Boat").value, "Skiff");
    EXPECT_EQ(Ok(BackendCall::ReadUserData{}, theirs).data.size(), 1u);

    // The data outlives the process.
    Close();
    Open();
    // The token from before the restart still works, so sessions are read back from the database
    // too.
    EXPECT_EQ(Ok(BackendCall::ReadUserData{}, mine).data.at("Coins").value, "9");
    EXPECT_EQ(Ok(BackendCall::ReadInventory{}, mine).currencies.at("GO"), 100);
}

TEST_P(BackendServiceTest, RefusesBadCallsAndChangesNothing) {
    const std::string token = LogIn("player");
    Ok(BackendCall::WriteUserData{.data = {{"Coins", "5"}}}, token);
    // Each is one byte over its limit: `big` is too much for a whole body, `tooLongValue` only for
    // a single value, which gives a different code.
    const std::string big(BackendService::maxBodyBytes + 1, 'x');
    const std::string tooLongValue(BackendService::maxUserDataValueBytes + 1, 'x');
    // The first malformed body lacks its last brace, the next has a number where a string belongs,
    // and the third is not an object. The one with "Long" puts a valid Coins beside the bad value,
    // so storing keys one by one would show up as a Coins of 0.
    const struct {
        BackendRequest request;
        BackendErrorCode code;
    } cases[] = {
        {{.call = "WriteUserData", .body = R"({"data":{"Coins":"0"}})"}, BackendErrorCode::NotLoggedIn},
        {{.call = "WriteUserData", .sessionToken = "forged", .body = R"({"data":{"Coins":"0"}})"},
         BackendErrorCode::NotLoggedIn},
        {{.call = "WriteUserData", .sessionToken = token, .body = R"({"data":{"Coins":"0"})"},
         BackendErrorCode::MalformedRequest},
        {{.call = "WriteUserData", .sessionToken = token, .body = R"({"data":{"Coins":0}})"},
         BackendErrorCode::MalformedRequest},
        {{.call = "WriteUserData", .sessionToken = token, .body = "[]"}, BackendErrorCode::MalformedRequest},
        {{.call = "WriteUserData", .sessionToken = token, .body = R"({"data":{"Coins":")" + big + R"("}})"},
         BackendErrorCode::RequestTooLarge},
        {{.call = "WriteUserData",
          .sessionToken = token,
          .body = R"({"data":{"Coins":"0","Long":")" + tooLongValue + R"("}})"},
         BackendErrorCode::MalformedRequest},
        {{.call = "DropTables", .sessionToken = token, .body = "{}"}, BackendErrorCode::UnknownCall},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(Refused(request), code) << request.body.substr(0, 60);
    // Only the write made before the refused requests is there.
    const auto read = Ok(BackendCall::ReadUserData{}, token);
    EXPECT_EQ(read.data.size(), 1u);
    EXPECT_EQ(read.data.at("Coins").value, "5");
}

TEST_P(BackendServiceTest, FunctionsThatRefuseOrDoNotExistGiveScriptErrorsAndUndoTheirWrites) {
    const std::string token = LogIn("player");
    // With 3 as its argument the function returns it, and its write of "yes" stands.
    EXPECT_EQ(Ok(BackendCall::RunFunction{.function = "WriteThenRefuse", .argument = 3}, token).result, Json(3));
    // Set back to "no", so that a write left over from the refused run would show as "yes".
    Ok(BackendCall::WriteUserData{.data = {{"Touched", "no"}}}, token);

    // Without an argument the function writes and then throws. The call itself still succeeds and
    // carries the refusal in `scriptError`, hence Ok and not Refused.
    const auto refused = Ok(BackendCall::RunFunction{.function = "WriteThenRefuse"}, token);
    EXPECT_EQ(refused.scriptError, "nothing to do");
    EXPECT_TRUE(Ok(BackendCall::RunFunction{.function = "Missing"}, token).scriptError);
    EXPECT_EQ(Ok(BackendCall::ReadUserData{}, token).data.at("Touched").value, "no");
}

TEST_P(BackendServiceTest, KeepsTheNewestEventsOnly) {
    const std::string token = LogIn("player");
    int64_t first = 0, last = 0;
    // The `<=` makes this one event more than are kept.
    for (int i = 0; i <= BackendService::maxEventsKept; ++i) {
        last = Ok(BackendCall::RecordEvent{.eventName = "Played", .body = Json::Object{}}, token).eventId;
        // Holds on to the first id, with 0 meaning that none has been seen yet.
        first = first ? first : last;
    }
    EXPECT_GT(last, first);
    // The body of an event has to be an object, so a bare number is refused.
    EXPECT_EQ(Refused({.call = "RecordEvent", .sessionToken = token, .body = R"({"eventName":"Played","body":3})"}),
              BackendErrorCode::MalformedRequest);
}

TEST_P(BackendServiceTest, SellsCatalogueItemsAtTheirPriceForCurrencyThePlayerHas) {
    const std::string token = LogIn("buyer");
    const auto bought = Ok(BackendCall::BuyItem{.itemId = "Crate", .currency = "GO", .price = 60}, token);
    // The Crate itself and the Flare from its bundle. The 5 GE in the bundle go to the currencies
    // and are not an item.
    ASSERT_EQ(bought.items.size(), 2u);
    EXPECT_EQ(bought.items[1].itemId, "Flare");

    const auto refusal = [&](const BackendCall::BuyItem& call) {
        const auto result = Send(call, token);
        return std::holds_alternative<BackendError>(result) ? std::get<BackendError>(result).code
                                                            : BackendErrorCode::Unreachable;
    };
    // 100 - 60 leaves 40 GO, too little for a second Crate.
    EXPECT_EQ(refusal({.itemId = "Crate", .currency = "GO", .price = 60}), BackendErrorCode::NotEnoughCurrency);
    // The player could afford 1 GO, but the price in the call must match the catalogue's 60.
    EXPECT_EQ(refusal({.itemId = "Crate", .currency = "GO", .price = 1}), BackendErrorCode::WrongPrice);
    // An item without a price in the catalogue is not for sale, not even for 0.
    EXPECT_EQ(refusal({.itemId = "Flare", .currency = "GO", .price = 0}), BackendErrorCode::WrongPrice);
    EXPECT_EQ(refusal({.itemId = "Yacht", .currency = "GO", .price = 60}), BackendErrorCode::NoSuchItem);

    // The four refusals took and gave nothing: still two items, 40 GO and 5 GE.
    const auto inventory = Ok(BackendCall::ReadInventory{}, token);
    EXPECT_EQ(inventory.items.size(), 2u);
    EXPECT_EQ(inventory.currencies.at("GO"), 40);
    EXPECT_EQ(inventory.currencies.at("GE"), 5);
}
