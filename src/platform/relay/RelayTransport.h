#pragma once

#include "platform/relay/RelayAddress.h"
#include "platform/relay/RelayClientReader.h"
#include "platform/transport/Transport.h"

#include <optional>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

// A session's way to its peers through a relay. It connects as it is made; a host or join asked for before the relay
// has answered waits for it. Everything happens inside the calls, on the game's thread.
class RelayTransport final : public Transport {
public:
    RelayTransport(const RelayAddress& relay, const std::string& applicationId);
    ~RelayTransport() override;
    RelayTransport(const RelayTransport&) = delete;
    RelayTransport& operator=(const RelayTransport&) = delete;

    void Host(const std::string& roomName, std::span<const uint8_t> roomToken) override;
    void UpdateRoom(std::span<const uint8_t> roomToken) override;
    void Join(const std::string& roomName) override;
    size_t MaxMessageSize() const override;
    void Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) override;
    void Drop(PeerId peer) override;
    void Close() override;
    void Flush() override;
    std::vector<TransportEvent> Poll() override;

    // For tests: loses this share of the datagrams that arrive from the relay, chosen at random from the seed, as a
    // poor network would. The connection itself makes up for it where it must.
    void LoseIncoming(double share, uint32_t seed);

private:
    void SendPending();
    void SendControl(const std::vector<uint8_t>& packet);
    void Fail(std::string reason);

    std::string applicationId;
    _ENetHost* host = nullptr;
    _ENetPeer* peer = nullptr; // Until the connection ends.
    RelayClientReader reader;
    // A host or join, sent once the relay has welcomed this peer.
    struct Pending {
        bool isHost = false;
        std::string room;
        std::vector<uint8_t> token;
    };
    std::optional<Pending> pending;
    std::vector<TransportEvent> events;
    bool isClosed = false;
};
