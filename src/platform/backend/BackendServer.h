#pragma once

#include "platform/backend/BackendService.h"

#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

// The backend over HTTP: POST /call/<name>, the session as a bearer token, the call's JSON as the body, and the
// reply's status and body as they are. It listens on loopback unless told otherwise, and beyond it only with TLS.
class BackendServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        int port = 0;                                  // 0 lets the system choose.
        std::filesystem::path certificate, privateKey; // Both, or neither for plain HTTP.
    };

    // Throws std::runtime_error when it cannot listen, or would listen beyond loopback in the clear.
    BackendServer(BackendService& service, const Options& options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    int Port() const { return port; }
    // Serves until Stop, from another thread or a signal's watcher.
    void Run();
    void Stop();

private:
    BackendService& service;
    std::mutex serviceLock; // The service is for one thread at a time, and the server has many.
    std::unique_ptr<httplib::Server> server;
    int port = 0;
};
