#include "platform/relay/Enet.h"

#include "platform/relay/RelayProtocol.h"

#include <fmt/format.h>

#include <mutex>
#include <random>
#include <unordered_map>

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

namespace {

struct Loss {
    double share = 0;
    std::minstd_rand random;
};

// The network layer's hook knows only its host, and a relay may be made on one thread and served on another.
std::mutex lossesGuard;
std::unordered_map<ENetHost*, Loss> losses;

int MaybeLose(ENetHost* host, ENetEvent*) {
    const std::scoped_lock lock(lossesGuard);
    Loss& loss = losses.at(host);
    return std::uniform_real_distribution<double>(0, 1)(loss.random) < loss.share ? 1 : 0;
}

} // namespace

void LoseIncomingDatagrams(ENetHost& host, double share, uint32_t seed) {
    const std::scoped_lock lock(lossesGuard);
    losses[&host] = {share, std::minstd_rand(seed)};
    host.intercept = MaybeLose;
}

void ForgetLosses(ENetHost& host) {
    const std::scoped_lock lock(lossesGuard);
    losses.erase(&host);
    host.intercept = nullptr;
}
