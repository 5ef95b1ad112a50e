#pragma once

#include "platform/relay/RelayAddress.h"
#include "platform/transport/Transport.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class RelayServer;

// How a game reaches its relay. With one configured, every session goes there. With none, the games on this machine
// meet on a relay at the default port of the loopback address: the first game to look for it finds the port free,
// and runs the relay itself on a thread of its own, the game's only other thread, until the connector ends.
class RelayConnector {
public:
    // `relaySetting` is "HOST[:PORT]" or empty; `portSetting` is the default port. Throws DataError for settings
    // that cannot be read.
    RelayConnector(const std::string& relaySetting, std::string applicationId, const std::string& portSetting);
    ~RelayConnector();
    RelayConnector(const RelayConnector&) = delete;
    RelayConnector& operator=(const RelayConnector&) = delete;

    // A transport that is connecting; what comes of that, Poll reports.
    std::unique_ptr<Transport> Open();
    // Whether this game runs the machine's relay.
    bool RunsRelay() const { return server != nullptr; }

private:
    void StartLocalRelay();

    std::optional<RelayAddress> configured;
    RelayAddress local;
    std::string applicationId;
    std::unique_ptr<RelayServer> server;
    std::atomic<bool> stopping = false;
    std::thread serving;
};
