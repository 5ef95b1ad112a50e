#pragma once

#include "platform/relay/RelayProtocol.h"
#include "platform/transport/Transport.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// The relay's rules, with no sockets: connections come and go, packets arrive, and the core answers through its
// outlet. RelayServer puts it on the network; tests drive it directly.
//
// Rooms are kept by application id, so that other games can share a relay without seeing each other. A room has a
// host (peer 0) and guests numbered from 1 in the order they came; the core stamps every message with the number of
// the peer that sent it. It reads nothing of the messages themselves.

using ConnectionId = uint32_t;
using RelayClock = std::chrono::steady_clock;

struct RelayLimits {
    size_t maxMessageSize = 8192;  // Bytes of one message, its header aside.
    size_t maxRoomNameSize = 64;   // Bytes of UTF-8.
    size_t maxRoomTokenSize = 256; // Bytes.
    size_t maxApplicationIdSize = 64;
    size_t maxRooms = 1024;       // Over all applications together.
    size_t maxGuests = 7;         // Besides the host: the game seats eight.
    size_t maxConnections = 2048; // Further connections are refused by the network layer.
    // Each peer may send this many packets and bytes a second, in bursts of up to a second's worth. A host at 60
    // steps a second with seven guests sends about 1,300 packets a second.
    double packetsPerSecond = 4000;
    double bytesPerSecond = 2 << 20;
};

// Where the core's answers go.
class RelayOutlet {
public:
    virtual ~RelayOutlet() = default;
    virtual void Send(ConnectionId to, Delivery delivery, std::span<const uint8_t> packet) = 0;
    // Ends a connection. The core has forgotten it already, and ignores what still arrives from it.
    virtual void End(ConnectionId connection, RelayProtocol::Refusal why) = 0;
};

class RelayCore {
public:
    RelayCore(RelayOutlet& outlet, RelayLimits limits);

    void Connect(ConnectionId connection, RelayClock::time_point now);
    void Receive(ConnectionId connection, Delivery delivery, std::span<const uint8_t> packet,
                 RelayClock::time_point now);
    // The connection is gone. Unknown connections are ignored.
    void Disconnect(ConnectionId connection);
    // Tells the peers that are looking for a room what changed in their room list since the last flush, so that a
    // burst of joins costs each of them one packet for each room.
    void Flush();

    // The payload bytes forwarded so far to each guest of each room, their headers aside: what a match costs a guest.
    struct GuestTraffic {
        std::string room;
        PeerId guest = 0;
        uint64_t bytes = 0;
    };
    std::vector<GuestTraffic> TrafficToGuests() const;

    const RelayLimits& Limits() const { return limits; }
    size_t RoomCount() const { return rooms.size(); }
    size_t ConnectionCount() const { return peers.size(); }

private:
    struct Room;
    enum class Stage { Greeting, Browsing, Hosting, Guest, Left };

    struct Peer {
        Stage stage = Stage::Greeting;
        std::string application;
        Room* room = nullptr;
        PeerId id = 0; // Its number in the room.
        double packetAllowance = 0;
        double byteAllowance = 0;
        RelayClock::time_point refilled;
        uint64_t forwardedBytes = 0; // Payload bytes forwarded to it.
    };

    struct Guest {
        PeerId id = 0;
        ConnectionId connection = 0;
    };

    struct Room {
        std::string application;
        std::string name;
        std::vector<uint8_t> token;
        ConnectionId host = 0;
        std::vector<Guest> guests;
        PeerId nextGuest = 1;
    };

    using RoomKey = std::pair<std::string, std::string>; // Application, name.

    bool Allow(Peer& peer, size_t bytes, RelayClock::time_point now) const;
    void Read(ConnectionId connection, Peer& peer, Delivery delivery, std::span<const uint8_t> packet);
    RelayProtocol::Refusal Greet(ConnectionId connection, Peer& peer, std::span<const uint8_t> packet);
    RelayProtocol::Refusal Host(ConnectionId connection, Peer& peer, std::span<const uint8_t> packet);
    RelayProtocol::Refusal Update(Peer& peer, std::span<const uint8_t> packet);
    RelayProtocol::Refusal Join(ConnectionId connection, Peer& peer, std::span<const uint8_t> packet);
    RelayProtocol::Refusal Forward(Peer& peer, Delivery delivery, std::span<const uint8_t> packet);
    RelayProtocol::Refusal DropGuest(Peer& peer, std::span<const uint8_t> packet);

    void End(ConnectionId connection, RelayProtocol::Refusal why);
    // Takes the connection out of its room and the lists, telling whoever that concerns.
    void Forget(ConnectionId connection);
    void RemoveGuest(Room& room, size_t index);

    void Tell(ConnectionId to, RelayProtocol::Tell what);
    void Tell(ConnectionId to, RelayProtocol::Tell what, PeerId peer);
    void WriteListed(const Room& room);
    void MarkChanged(const Room& room);

    RelayOutlet& outlet;
    RelayLimits limits;
    std::unordered_map<ConnectionId, Peer> peers;
    std::map<RoomKey, std::unique_ptr<Room>> rooms;
    std::map<std::string, std::set<ConnectionId>> browsers; // By application.
    std::map<std::string, std::set<std::string>> changed;   // Room names, by application.
    std::vector<uint8_t> scratch;
};
