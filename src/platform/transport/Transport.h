#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

// How the peers of one session reach each other. A session runs over one of three: none at all (single player), the
// relay, or the in-memory link that tests use to lose, delay, double and reorder what is sent.
//
// A transport moves whole messages and reads nothing of them. It names the peer that a message came from; a peer
// cannot claim another's name. The host of a room is always peer 0, and a guest talks to the host alone.

using PeerId = uint32_t;
inline constexpr PeerId hostPeer = 0;

enum class Delivery {
    // In order, and each exactly once for as long as the link lasts.
    Reliable,
    // Perhaps lost, doubled or out of order, and so for what only the newest counts of: transforms and commands.
    Unreliable,
};

// A room as the room list shows it. The count includes the host.
struct RoomListing {
    std::string name;
    std::vector<uint8_t> token; // What the host published with it, for the game to read.
    int connections = 0;
    bool operator==(const RoomListing&) const = default;
};

// What has happened since the last poll, in the order it happened.
namespace TransportEvents {
// Connected to the relay, or to the link. Room lists follow, the first of them complete.
struct Connected {};
struct RoomList {
    std::vector<RoomListing> rooms;
};
// This peer's room is open and listed (host), or it is inside the room it asked for (guest).
struct Opened {};
// Opening or joining failed, or the connection to the relay was lost; the transport is closed. `reason` is for the
// log.
struct Failed {
    std::string reason;
};
// On the host, as guests come and go; on a guest, the host is peer 0 and its leaving ends the room.
struct PeerJoined {
    PeerId peer = 0;
};
struct PeerLeft {
    PeerId peer = 0;
};
struct Received {
    PeerId from = 0;
    Delivery delivery = Delivery::Reliable;
    std::vector<uint8_t> message;
};
} // namespace TransportEvents

using TransportEvent = std::variant<TransportEvents::Connected, TransportEvents::RoomList, TransportEvents::Opened,
                                    TransportEvents::Failed, TransportEvents::PeerJoined, TransportEvents::PeerLeft,
                                    TransportEvents::Received>;

// Nothing here blocks: each call asks, and the answers come from Poll in a later step.
class Transport {
public:
    virtual ~Transport() = default;

    // Opens a room under a name that no other room of this application has; a taken name fails.
    virtual void Host(const std::string& roomName, std::span<const uint8_t> roomToken) = 0;
    // Replaces what the room list shows of this host's room.
    virtual void UpdateRoom(std::span<const uint8_t> roomToken) = 0;
    virtual void Join(const std::string& roomName) = 0;

    // The largest message that Send takes; a larger one is refused by the relay and drops its sender.
    virtual size_t MaxMessageSize() const = 0;
    // A guest can only send to the host. Messages to a peer that has left are dropped.
    virtual void Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) = 0;
    // The host sends a guest away; it hears PeerLeft for it as for any other.
    virtual void Drop(PeerId peer) = 0;
    // Leaves the room and the relay. What is queued still goes out, in the background where need be.
    virtual void Close() = 0;
    // Sends what the step queued now rather than at the next Poll. A session calls it at the end of its step.
    virtual void Flush() {}

    virtual std::vector<TransportEvent> Poll() = 0;
};
