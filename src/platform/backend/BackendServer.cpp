/*
 * Passes HTTP posts to the service and its replies back unchanged. The constructor picks plain
 * HTTP or TLS, sets the handlers and binds the port, so Port is known before Run begins to serve.
 * The server's threads meet at one lock, since they share the service.
 */
#include "platform/backend/BackendServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace {

bool IsLoopback(const std::string& address) {
    return address == "localhost" || address == "::1" || address.starts_with("127.");
}

std::unique_ptr<httplib::Server> MakeServer(const BackendServer::Options& options) {
    if (options.certificate.empty() != options.privateKey.empty())
        throw std::runtime_error("TLS needs both a certificate and its private key");
    if (options.certificate.empty()) {
        if (!IsLoopback(options.address))
            throw std::runtime_error(
                fmt::format("Listening on {} needs TLS: give a certificate and a key", options.address));
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    // httplib reports a bad certificate or key here rather than by throwing.
    if (!server->is_valid())
        throw std::runtime_error(fmt::format("The certificate {} or the key {} cannot be used",
                                             options.certificate.string(), options.privateKey.string()));
    return server;
}

} // namespace

BackendServer::BackendServer(BackendService& service, const Options& options)
    : service(service), server(MakeServer(options)) {
    // One byte more than a call may hold, so that the service itself says what was too large.
    server->set_payload_max_length(BackendService::maxBodyBytes + 1);
    server->set_tcp_nodelay(true); // Answers are small, and a game waits for each.
    // A client that stalls is dropped after ten seconds instead of holding a thread.
    server->set_read_timeout(10, 0);
    server->set_write_timeout(10, 0);
    server->Post(R"(/call/([A-Za-z]+))", [this](const httplib::Request& request, httplib::Response& response) {
        // Stays empty without a bearer header; the service then refuses any call but LogIn.
        std::string token;
        if (const std::string authorisation = request.get_header_value("Authorization");
            authorisation.starts_with("Bearer "))
            token = authorisation.substr(7);
        BackendReply reply;
        {
            // Held for the service's work only, so that slow sending keeps nobody else waiting.
            const std::lock_guard hold(serviceLock);
            reply = this->service.Handle({.call = request.matches[1], .sessionToken = token, .body = request.body});
        }
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });
    // httplib also comes here for the service's own refusals, which already have a body and must
    // keep it.
    server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty())
            return;
        // 413 is httplib's own refusal of a body over the limit above; other bare failures, such
        // as a path that no handler takes, go out as 404.
        const auto code = response.status == 413 ? BackendErrorCode::RequestTooLarge : BackendErrorCode::UnknownCall;
        const BackendReply reply = BackendReply::Failure(BackendError::Of(code, "The request was refused"));
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });
    port = options.port == 0 ? server->bind_to_any_port(options.address) : options.port;
    // A chosen port is bound only here; for port 0 the line above has done it, and a negative
    // number means that it failed.
    if (port < 0 || (options.port != 0 && !server->bind_to_port(options.address, options.port)))
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", options.address, options.port));
}

BackendServer::~BackendServer() {
    Stop();
}

void BackendServer::Run() {
    server->listen_after_bind();
}

void BackendServer::Stop() {
    server->stop();
}
