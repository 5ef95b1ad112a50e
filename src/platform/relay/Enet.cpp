#include "platform/relay/Enet.h"

#include "platform/relay/RelayProtocol.h"

#include <fmt/format.h>

#include <mutex>

void EnsureEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0)
            throw RelayError("the network layer could not start");
    });
}

ENetAddress ToEnetAddress(const RelayAddress& address) {
    ENetAddress result{};
    if (enet_address_set_host(&result, address.host.c_str()) != 0)
        throw RelayError(fmt::format("no address is known for {}", address.host));
    result.port = address.port;
    return result;
}

void LimitEnetHost(ENetHost& host, size_t maxMessageSize) {
    // Room for a message with its header, and a little over, so that the relay sees an oversized message and can
    // tell its sender why it was dropped.
    host.maximumPacketSize = 2 * (maxMessageSize + RelayProtocol::messageHeader);
    host.maximumWaitingData = 64 * (maxMessageSize + RelayProtocol::messageHeader);
}

void LimitEnetPeer(ENetPeer& peer) {
    constexpr enet_uint32 silence = 10000; // Milliseconds.
    enet_peer_timeout(&peer, 0, silence, silence);
}
