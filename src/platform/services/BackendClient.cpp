/*
 * Sends backend calls one at a time and hands out their answers in the Answers phase. Enqueue
 * appends a call, BeginFirst gives the front one to the link if none is under way, and
 * DeliverAnswers polls for its reply, finishes it and begins the next. While isFirstUnderWay is
 * set, the front of `waiting` is the call the link is working on, so removing it and clearing the
 * flag belong together.
 */
#include "platform/services/BackendClient.h"

#include "platform/backend/CurlLink.h"
#include "platform/backend/EmbeddedLink.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"

namespace {

std::unique_ptr<BackendLink> LinkFor(BackendTitle title) {
    const Settings& settings = Engine::Get<Settings>();
    if (const std::string& address = settings.Get("backend"); !address.empty())
        return std::make_unique<CurlLink>(
            CurlLink::Options{.address = address, .extraAuthority = settings.Get("backendAuthority")});
    return std::make_unique<EmbeddedLink>(std::move(title), Engine::Get<Device>().Folder() / "backend.db");
}

} // namespace

BackendClient::BackendClient(BackendTitle title) : BackendClient(LinkFor(std::move(title))) {}

BackendClient::BackendClient(std::unique_ptr<BackendLink> link) : link(std::move(link)) {
    Engine::On(Phase::Answers).Add(this, [this] { DeliverAnswers(); });
}

BackendClient::~BackendClient() {
    // Their handlers may have ended with the game, so the answers go unheard.
    using namespace std::chrono;
    // Ends when the queue is empty or two seconds have passed. BeginFirst does nothing while a
    // call is under way, so each turn may ask for it, and calls that were still queued go out too.
    for (const auto end = steady_clock::now() + seconds(2); !waiting.empty() && steady_clock::now() < end;) {
        BeginFirst();
        if (link->Poll(milliseconds(50)))
            waiting.pop_front(), isFirstUnderWay = false;
    }
}

void BackendClient::Enqueue(WaitingCall call) {
    waiting.push_back(std::move(call));
    BeginFirst();
}

void BackendClient::BeginFirst() {
    if (isFirstUnderWay || waiting.empty())
        return;
    WaitingCall& first = waiting.front();
    // The session is the one of the last login answered before the call went out.
    first.request.sessionToken = sessionToken;
    first.begunInRound = round;
    isFirstUnderWay = true;
    link->Begin(first.request);
}

void BackendClient::DeliverAnswers() {
    ++round;
    // A call begun in round 5 is looked at from round 6. One begun at the bottom of this loop in
    // round 6 fails the test 6 < 6 and waits for round 7, even if its reply is already there.
    while (!waiting.empty() && waiting.front().begunInRound < round) {
        std::optional<BackendReply> reply = link->Poll(std::chrono::milliseconds(0));
        if (!reply)
            return;
        // Taken off the queue before its handlers run, because they may send more: Enqueue then
        // finds the flag clear and begins whatever is now at the front.
        WaitingCall call = std::move(waiting.front());
        waiting.pop_front();
        isFirstUnderWay = false;
        // A login's answer brings the session that the next call goes out with.
        Finish(call, *reply);
        BeginFirst();
    }
}

void BackendClient::Finish(WaitingCall& call, const BackendReply& reply) {
    // An error reply goes straight to the failure handler, and its body is not parsed.
    if (std::optional<BackendError> error = reply.Error()) {
        call.failure(*error);
        return;
    }
    std::optional<Json> answer;
    // A JsonError from the parsing or from `deliver` is turned into an UnreadableAnswer that names
    // the call, so an answer in the wrong form still reaches the caller as a failure.
    try {
        answer = Json::Parse(reply.body);
        call.deliver(*answer);
    } catch (const JsonError& error) {
        call.failure(
            BackendError::Of(BackendErrorCode::UnreadableAnswer,
                             fmt::format("The answer to {} could not be read: {}", call.request.call, error.what())));
    }
}
