/*
 * Checks the settings once, at construction, then hands out a transport for each Open: to the
 * configured relay if there is one, else to the loopback address. In the second case Open first
 * tries to start a relay in this process. The serving thread then uses the server and the stop
 * flag until the destructor sets the flag and joins it.
 */
#include "platform/relay/RelayConnector.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/DataFile.h"
#include "platform/relay/Enet.h"
#include "platform/relay/RelayServer.h"
#include "platform/relay/RelayTransport.h"

RelayConnector::RelayConnector(const std::string& relaySetting, std::string applicationId,
                               const std::string& portSetting)
    : applicationId(std::move(applicationId)) {
    const std::optional<int> port = ParseInt(portSetting);
    if (!port || *port < 1 || *port > 65535)
        throw DataError(fmt::format("relayPort: expected a port from 1 to 65535, not \"{}\"", portSetting));
    local = {.host = "127.0.0.1", .port = uint16_t(*port)};
    if (!Trim(relaySetting).empty()) {
        // The port setting also completes a configured host that names no port of its own.
        configured = RelayAddress::Parse(relaySetting, local.port);
        if (!configured)
            throw DataError(fmt::format("relay: expected HOST[:PORT], not \"{}\"", relaySetting));
    }
    if (this->applicationId.empty() || this->applicationId.size() > 64)
        throw DataError("relayApplicationId: expected a text of 1 to 64 characters");
}

RelayConnector::~RelayConnector() {
    stopping = true;
    if (serving.joinable())
        serving.join();
}

std::unique_ptr<Transport> RelayConnector::Open() {
    if (configured)
        return std::make_unique<RelayTransport>(*configured, applicationId);
    // A failed start leaves the server null, so the next Open tries again and takes over if the
    // port has come free.
    if (!server)
        StartLocalRelay();
    return std::make_unique<RelayTransport>(local, applicationId);
}

void RelayConnector::StartLocalRelay() {
    try {
        server = std::make_unique<RelayServer>(local);
    } catch (const RelayError&) {
        return; // Another game on this machine runs it.
    }
    LogInfo("Relay: this game runs the machine's relay on {}", local.Text());
    serving = std::thread([this] {
        // An exception that left the thread's function would end the whole process.
        try {
            server->Run(stopping);
        } catch (const std::exception& failure) {
            LogError("Relay: stopped serving: {}", failure.what());
        }
    });
}
