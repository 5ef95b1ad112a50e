#pragma once

#include "content/backend/GameBackend.h"
#include "flow/services/Service.h"
#include "meta/account/Account.h"
#include "meta/account/BackendLogin.h"
#include "meta/progress/Progress.h"
#include "platform/backend/EmbeddedLink.h"
#include "platform/base/TempFolder.h"
#include "platform/device/Device.h"
#include "platform/services/BackendClient.h"
#include "support/EngineTest.h"

// The way to a backend, with a record of every call begun on it.
class RecordingLink : public BackendLink {
public:
    RecordingLink(std::unique_ptr<BackendLink> inner, std::vector<BackendRequest>& begun)
        : inner(std::move(inner)), begun(begun) {}

    void Begin(const BackendRequest& request) override {
        begun.push_back(request);
        inner->Begin(request);
    }
    std::optional<BackendReply> Poll(std::chrono::milliseconds patience) override { return inner->Poll(patience); }

private:
    std::unique_ptr<BackendLink> inner;
    std::vector<BackendRequest>& begun;
};

// A backend that is down: every call is refused at once, as a closed port refuses it.
class RefusingLink : public BackendLink {
public:
    void Begin(const BackendRequest&) override {
        reply = BackendReply::Failure(BackendError::Of(BackendErrorCode::Unreachable, "Connection refused"));
    }
    std::optional<BackendReply> Poll(std::chrono::milliseconds) override { return std::exchange(reply, std::nullopt); }

private:
    std::optional<BackendReply> reply;
};

// A backend that hangs: a call is taken and never answered.
class HangingLink : public BackendLink {
public:
    void Begin(const BackendRequest&) override {}
    std::optional<BackendReply> Poll(std::chrono::milliseconds) override { return std::nullopt; }
};

// The game's account and progress services over a backend inside the test, on a data folder that outlives each
// process of the game, so that every process has the same device identifier.
class AccountTest : public EngineTest {
protected:
    static constexpr std::string_view tigerSkin = "03454_sharkskin_tiger";

    AccountTest() { StartProcess(); }
    // The game lets go of the data folder before the folder goes.
    ~AccountTest() override { engine.reset(); }

    // Ends the game and starts it again as a new process on the same folder. Without a link, the backend is the
    // game's own, kept in the folder.
    void StartProcess(std::unique_ptr<BackendLink> link = {}) {
        Restart();
        begun.clear();
        Engine::Install<Device>(folder.Path());
        if (!link)
            link = std::make_unique<EmbeddedLink>(
                GameBackendTitle({{.itemId = std::string(tigerSkin), .itemClass = "Skin"}}),
                folder.Path() / "backend.db");
        client = &Engine::Install<BackendClient>(std::make_unique<RecordingLink>(std::move(link), begun));
        SceneObject& services = Spawn("Services", [](SceneObject& object) {
            object.Add<Progress>();
            object.Add<Account>();
        });
        progress = &services.Get<Progress>();
        Service::SetProgress(*progress);
        Service::SetAccount(services.Get<Account>());
    }

    // Logs in as the menu does when it loads, and waits for every answer.
    void LogIn() {
        BackendLogin::LogInUnlessLoggedIn();
        Settle();
    }

    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return client->IsIdle(); }));
    }

    template <class Call>
    typename Call::Answer Ask(const Call& call) {
        typename Call::Answer answer{};
        client->Send(
            call, [&](const typename Call::Answer& given) { answer = given; },
            [](const BackendError& error) { ADD_FAILURE() << error.Report(); });
        Settle();
        return answer;
    }

    std::vector<std::string> CallsBegun() const {
        std::vector<std::string> names;
        for (const BackendRequest& request : begun)
            names.push_back(request.call);
        return names;
    }

    TempFolder folder;
    std::vector<BackendRequest> begun;
    BackendClient* client = nullptr;
    Progress* progress = nullptr;
};
