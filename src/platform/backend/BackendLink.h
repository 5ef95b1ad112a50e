#pragma once

#include "platform/backend/BackendError.h"

#include <chrono>

// A call as it travels.
struct BackendRequest {
    std::string call;
    std::string sessionToken;
    std::string body;
};

// The body is the call's answer when the status is 200, and a BackendError otherwise.
struct BackendReply {
    static constexpr int ok = 200;

    int status = ok;
    std::string body;

    static BackendReply Failure(const BackendError& error);
    // Nothing for a success.
    std::optional<BackendError> Error() const;
};

// The way to a backend. It carries one call at a time.
class BackendLink {
public:
    virtual ~BackendLink() = default;

    virtual void Begin(const BackendRequest& request) = 0;
    // The reply to the call that was begun, once. Waits for it no longer than `patience`.
    virtual std::optional<BackendReply> Poll(std::chrono::milliseconds patience) = 0;
};
