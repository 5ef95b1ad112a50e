#pragma once

#include "platform/backend/BackendLink.h"
#include "platform/data/Json.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

#include <memory>

// A backend that writes down every call and answers each at once, so that a test can read what the game sent.
class RecordingBackend {
public:
    struct Event {
        std::string name;
        Json body;
    };

    std::vector<BackendRequest> requests;
    Json functionResult; // What every server-side function gives back.

    // Installs a client that talks to this backend. The engine must end first, so the fixture that holds this ends it
    // in its TearDown.
    void Install() { Engine::Install<BackendClient>(std::make_unique<Link>(*this)); }

    std::vector<Event> Events() const {
        std::vector<Event> events;
        for (const BackendRequest& request : requests)
            if (request.call == "RecordEvent") {
                const Json call = Json::Parse(request.body);
                events.push_back({*call["eventName"].AsString(), call["body"]});
            }
        return events;
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Event& event : Events())
            names.push_back(event.name);
        return names;
    }

private:
    class Link : public BackendLink {
    public:
        explicit Link(RecordingBackend& backend) : backend(backend) {}

        void Begin(const BackendRequest& request) override {
            backend.requests.push_back(request);
            if (request.call == "RecordEvent")
                reply = BackendReply{.body = fmt::format("{{\"eventId\": {}}}", backend.requests.size())};
            else if (request.call == "RunFunction")
                reply = BackendReply{.body = Json(Json::Object{{"result", backend.functionResult}}).Dump()};
            else
                reply = BackendReply{.body = "{}"};
        }
        std::optional<BackendReply> Poll(std::chrono::milliseconds) override { return std::exchange(reply, {}); }

    private:
        RecordingBackend& backend;
        std::optional<BackendReply> reply;
    };
};
