#pragma once

#include "platform/transport/Transport.h"

#include <functional>
#include <memory>
#include <set>

// The transport of a private room as the session manager sees it, around the one that reaches the relay. It tells
// when the relay has opened the room that this device hosts, which is when the room's code is worth showing. And once
// the host's match has been launched, a relay that fails takes only the guests with it: each leaves as from a room
// that goes on, so that the host plays its match out with bots in their seats rather than losing it.
class RoomLink : public Transport {
public:
    struct Hooks {
        std::function<void()> roomOpened;       // The relay opened and listed the hosted room.
        std::function<bool()> outlivesTheRelay; // Asked when the relay fails under a hosted room.
    };

    RoomLink(std::unique_ptr<Transport> relay, Hooks hooks);

    void Host(const std::string& roomName, std::span<const uint8_t> roomToken) override;
    void UpdateRoom(std::span<const uint8_t> roomToken) override;
    void Join(const std::string& roomName) override;
    size_t MaxMessageSize() const override;
    void Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) override;
    void Drop(PeerId peer) override;
    void Close() override;
    void Flush() override;
    std::vector<TransportEvent> Poll() override;

    // The relay failed under a match that plays on without it.
    bool IsCutOff() const { return isCutOff; }

private:
    std::unique_ptr<Transport> relay;
    Hooks hooks;
    bool isHosting = false;
    bool isCutOff = false;
    std::set<PeerId> guests; // Who the relay said is in the hosted room.
};
