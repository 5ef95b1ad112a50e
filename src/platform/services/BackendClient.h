#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendLink.h"
#include "platform/data/JsonMapping.h"
#include "platform/events/Handler.h"

#include <deque>
#include <memory>

struct BackendTitle;

using BackendErrorHandler = Handler<const BackendError&>;

// The game's end of the backend. A system of the engine.
//
//     Engine::Get<BackendClient>().Send(BackendCall::ReadInventory{}, {this, &Wallet::OnFetched}, {this,
//     &Wallet::OnError});
//
// Calls go out one after the other, each once, with the session of the last login before them. Each ends in exactly
// one of its two handlers, on a later step; with the backend inside the game, on the next.
class BackendClient : public Tracked {
public:
    // Talks to the address in the setting "backend" or, without one, runs the title inside the game.
    explicit BackendClient(BackendTitle title);
    explicit BackendClient(std::unique_ptr<BackendLink> link);
    // Gives the calls that are still waiting a moment to get through.
    ~BackendClient() override;

    template <class Call>
    void Send(const Call& call, Handler<const typename Call::Answer&> success = {}, BackendErrorHandler failure = {}) {
        const auto deliver = [&, success = std::move(success)](const Json& json) {
            auto answer = FromJson<typename Call::Answer>(json);
            if constexpr (std::same_as<Call, BackendCall::LogIn>)
                sessionToken = std::exchange(answer.sessionToken, {});
            success(answer);
        };
        Enqueue({{.call = std::string(Call::name), .body = ToJson(call).Dump()}, deliver, std::move(failure)});
    }

    // Whether every call has been answered.
    bool IsIdle() const { return waiting.empty(); }

private:
    struct WaitingCall {
        BackendRequest request;
        std::function<void(const Json&)> deliver;
        BackendErrorHandler failure;
        int64_t begunInRound = -1; // Answers are looked for only from the round after.
    };

    void Enqueue(WaitingCall call);
    void DeliverAnswers();
    void BeginFirst();
    void Finish(WaitingCall& call, const BackendReply& reply);

    std::unique_ptr<BackendLink> link;
    std::deque<WaitingCall> waiting;
    std::string sessionToken;
    bool isFirstUnderWay = false;
    int64_t round = 0; // One for each step's look at the answers.
};
