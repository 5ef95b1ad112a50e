#pragma once

#include "platform/backend/BackendLink.h"

#include <filesystem>
#include <memory>

// The way to a backend over HTTP or HTTPS, on libcurl's multi interface so that nothing waits on the network. A
// call that gets no answer within the timeout fails as Unreachable; none is sent twice.
class CurlLink : public BackendLink {
public:
    struct Options {
        std::string address;                  // Such as https://backend.example:8443
        std::filesystem::path extraAuthority; // A certificate to trust besides the system's, or empty.
        std::chrono::milliseconds timeout{10000};
    };

    explicit CurlLink(Options options);
    ~CurlLink() override;

    void Begin(const BackendRequest& request) override;
    std::optional<BackendReply> Poll(std::chrono::milliseconds patience) override;

private:
    struct Transfer;
    Options options;
    std::unique_ptr<Transfer> transfer;
};
