#pragma once

#include "platform/backend/BackendService.h"

// The way to a backend that runs inside the game: each call is answered as it is begun.
class EmbeddedLink : public BackendLink {
public:
    EmbeddedLink(BackendTitle title, const std::filesystem::path& file) : service(std::move(title), file) {}

    void Begin(const BackendRequest& request) override { reply = service.Handle(request); }
    std::optional<BackendReply> Poll(std::chrono::milliseconds) override { return std::exchange(reply, std::nullopt); }

private:
    BackendService service;
    std::optional<BackendReply> reply;
};
