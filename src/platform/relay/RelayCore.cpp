/*
 * Keeps the state of every connection and room, and moves a connection through its stages:
 * greeting, browsing, then hosting or being a guest. Receive checks size and rate, Read picks the
 * handler for the ask, and the handler returns a refusal, which ends the connection unless it is
 * None. Room changes are only noted by name until Flush sends them to the browsers. Most packets
 * are built in the shared scratch buffer, so the span given to the outlet is overwritten by a
 * later packet.
 */
#include "platform/relay/RelayCore.h"

#include "platform/base/Log.h"
#include "platform/relay/RelayWire.h"

#include <algorithm>
#include <utility>

using RelayProtocol::Ask;
using RelayProtocol::Refusal;

RelayCore::RelayCore(RelayOutlet& outlet, RelayLimits limits) : outlet(outlet), limits(limits) {
    scratch.reserve(limits.maxMessageSize + RelayProtocol::messageHeader);
}

// A new peer starts with a full second's allowance. The assignment also clears whatever an earlier
// connection with the same id left behind.
void RelayCore::Connect(ConnectionId connection, RelayClock::time_point now) {
    Peer& peer = peers[connection];
    peer = Peer{.packetAllowance = limits.packetsPerSecond, .byteAllowance = limits.bytesPerSecond, .refilled = now};
}

// A token bucket for packets and one for bytes. At 4000 packets a second, a peer with 3500 left
// gains 1000 in a quarter of a second, is capped at 4000, and has 3999 after this packet. The cost
// is taken before the test, so the packet that brings the allowance to exactly 0 still passes.
bool RelayCore::Allow(Peer& peer, size_t bytes, RelayClock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - peer.refilled).count();
    if (seconds > 0) {
        peer.packetAllowance =
            std::min(limits.packetsPerSecond, peer.packetAllowance + seconds * limits.packetsPerSecond);
        peer.byteAllowance = std::min(limits.bytesPerSecond, peer.byteAllowance + seconds * limits.bytesPerSecond);
        peer.refilled = now;
    }
    peer.packetAllowance -= 1;
    peer.byteAllowance -= double(bytes);
    return peer.packetAllowance >= 0 && peer.byteAllowance >= 0;
}

void RelayCore::Receive(ConnectionId connection, Delivery delivery, std::span<const uint8_t> packet,
                        RelayClock::time_point now) {
    const auto found = peers.find(connection);
    if (found == peers.end())
        return; // Ended already; this was on its way.
    Peer& peer = found->second;
    if (packet.size() > limits.maxMessageSize + RelayProtocol::messageHeader)
        return End(connection, Refusal::Oversized);
    if (!Allow(peer, packet.size(), now))
        return End(connection, Refusal::TooFast);
    Read(connection, peer, delivery, packet);
}

// The handlers return their refusal instead of ending the sender themselves, because End erases
// the peer that they hold by reference. Nothing here may touch that peer after End.
void RelayCore::Read(ConnectionId connection, Peer& peer, Delivery delivery, std::span<const uint8_t> packet) {
    if (packet.empty())
        return End(connection, Refusal::Malformed);
    const auto ask = Ask(packet[0]);
    const std::span<const uint8_t> body = packet.subspan(1);
    if (ask == Ask::Send) {
        if (const Refusal refusal = Forward(peer, delivery, body); refusal != Refusal::None)
            End(connection, refusal);
        return;
    }
    // Everything but a message asks for something, and only makes sense in its order.
    if (delivery != Delivery::Reliable)
        return End(connection, Refusal::Malformed);
    // The first byte may match no ask at all; the switch then runs no case and this value stands.
    Refusal refusal = Refusal::Malformed;
    switch (ask) {
    case Ask::Hello:
        refusal = Greet(connection, peer, body);
        break;
    case Ask::Host:
        refusal = Host(connection, peer, body);
        break;
    case Ask::Update:
        refusal = Update(peer, body);
        break;
    case Ask::Join:
        refusal = Join(connection, peer, body);
        break;
    case Ask::Drop:
        refusal = DropGuest(peer, body);
        break;
    case Ask::Send:
        break;
    }
    if (refusal != Refusal::None)
        End(connection, refusal);
}

// The version is judged before the rest is read, so a client of another version is told so even if
// the remainder of its greeting has a different layout.
Refusal RelayCore::Greet(ConnectionId connection, Peer& peer, std::span<const uint8_t> body) {
    WireReader reader(body);
    uint32_t magic = 0;
    uint16_t version = 0;
    if (peer.stage != Stage::Greeting || !reader.U32(magic) || !reader.U16(version) || magic != RelayProtocol::magic)
        return Refusal::Malformed;
    if (version != RelayProtocol::version)
        return Refusal::OtherVersion;
    std::string application;
    if (!reader.ShortText(application, limits.maxApplicationIdSize) || !reader.IsComplete())
        return Refusal::Malformed;

    peer.stage = Stage::Browsing;
    peer.application = application;
    scratch.clear();
    WireWriter writer(scratch);
    writer.U8(uint8_t(RelayProtocol::Tell::Welcome));
    writer.U32(uint32_t(limits.maxMessageSize));
    outlet.Send(connection, Delivery::Reliable, scratch);

    // The first list is complete: every room of the application, then the mark that says so.
    for (auto at = rooms.lower_bound({application, ""}); at != rooms.end() && at->first.first == application; ++at) {
        WriteListed(*at->second);
        outlet.Send(connection, Delivery::Reliable, scratch);
    }
    Tell(connection, RelayProtocol::Tell::ListDone);
    // Changes still waiting for a flush reach this browser again after its full list. They carry a
    // room's present state, not a difference, so the repeat does no harm.
    browsers[application].insert(connection);
    return Refusal::None;
}

Refusal RelayCore::Host(ConnectionId connection, Peer& peer, std::span<const uint8_t> body) {
    WireReader reader(body);
    auto room = std::make_unique<Room>();
    if (peer.stage != Stage::Browsing || !reader.ShortText(room->name, limits.maxRoomNameSize) ||
        !reader.Bytes(room->token, limits.maxRoomTokenSize) || !reader.IsComplete())
        return Refusal::Malformed;
    // Names are unique within an application only; two applications may each have a room of the
    // same name.
    RoomKey key{peer.application, room->name};
    if (rooms.contains(key))
        return Refusal::NameTaken;
    if (rooms.size() >= limits.maxRooms)
        return Refusal::TooManyRooms;

    room->application = peer.application;
    room->host = connection;
    browsers[peer.application].erase(connection);
    peer.stage = Stage::Hosting;
    // The map will own the room through its pointer, so this address holds until the room is
    // erased, however many other rooms come and go.
    peer.room = room.get();
    peer.id = hostPeer;
    // Has to come before the move below, which leaves the local pointer null.
    MarkChanged(*room);
    rooms.emplace(std::move(key), std::move(room));
    Tell(connection, RelayProtocol::Tell::Opened);
    return Refusal::None;
}

Refusal RelayCore::Update(Peer& peer, std::span<const uint8_t> body) {
    WireReader reader(body);
    std::vector<uint8_t> token;
    if (peer.stage != Stage::Hosting || !reader.Bytes(token, limits.maxRoomTokenSize) || !reader.IsComplete())
        return Refusal::Malformed;
    // Sending the same token again marks nothing, so it costs the browsers no packet.
    if (token != peer.room->token) {
        peer.room->token = std::move(token);
        MarkChanged(*peer.room);
    }
    return Refusal::None;
}

Refusal RelayCore::Join(ConnectionId connection, Peer& peer, std::span<const uint8_t> body) {
    WireReader reader(body);
    std::string name;
    if (peer.stage != Stage::Browsing || !reader.ShortText(name, limits.maxRoomNameSize) || !reader.IsComplete())
        return Refusal::Malformed;
    const auto found = rooms.find({peer.application, name});
    if (found == rooms.end())
        return Refusal::NoSuchRoom;
    Room& room = *found->second;
    if (room.guests.size() >= limits.maxGuests)
        return Refusal::RoomFull;

    browsers[peer.application].erase(connection);
    peer.stage = Stage::Guest;
    peer.room = &room;
    // Numbers are not reused within a room: if guests 1 and 2 came and 2 left, the next is 3. A
    // late message meant for guest 2 then cannot reach the newcomer.
    peer.id = room.nextGuest++;
    room.guests.push_back({peer.id, connection});
    MarkChanged(room);
    // The host hears of the guest before anything that the guest sends.
    Tell(room.host, RelayProtocol::Tell::PeerJoined, peer.id);
    Tell(connection, RelayProtocol::Tell::Opened);
    return Refusal::None;
}

// Swaps the recipient's number in the header for the sender's. When guest 2 sends to 0, the host
// receives a message from 2 with the same payload and the same delivery.
Refusal RelayCore::Forward(Peer& peer, Delivery delivery, std::span<const uint8_t> body) {
    WireReader reader(body);
    uint32_t to = 0;
    if (!reader.U32(to))
        return Refusal::Malformed;
    const std::span<const uint8_t> message = reader.Rest();

    ConnectionId target = 0;
    switch (peer.stage) {
    case Stage::Hosting: {
        const auto& guests = peer.room->guests;
        const auto guest = std::ranges::find(guests, PeerId(to), &Guest::id);
        if (guest == guests.end())
            return Refusal::None; // It has left; what was meant for it goes nowhere.
        target = guest->connection;
        break;
    }
    case Stage::Guest:
        if (to != hostPeer)
            return Refusal::Malformed; // A guest talks to its host alone.
        target = peer.room->host;
        break;
    case Stage::Left:
        return Refusal::None; // The room ended while this was on its way.
    case Stage::Greeting:
    case Stage::Browsing:
        return Refusal::Malformed;
    }

    scratch.clear();
    WireWriter writer(scratch);
    writer.U8(uint8_t(RelayProtocol::Tell::Message));
    writer.U32(peer.id);
    writer.Raw(message);
    outlet.Send(target, delivery, scratch);
    // The target is still known here: Forget takes a leaving guest out of its room, and a leaving
    // host moves its guests to Left.
    peers.at(target).forwardedBytes += message.size();
    return Refusal::None;
}

// The count belongs to the connection, but a connection is a guest of one room at most, since no
// stage leads back to browsing.
std::vector<RelayCore::GuestTraffic> RelayCore::TrafficToGuests() const {
    std::vector<GuestTraffic> traffic;
    for (const auto& [key, room] : rooms)
        for (const Guest& guest : room->guests)
            traffic.push_back({room->name, guest.id, peers.at(guest.connection).forwardedBytes});
    return traffic;
}

// A number with no guest is no error, as the guest may have left while the ask was on its way.
// Ending the guest goes through Forget, which also tells the host that it left. The host's own
// peer stays valid meanwhile.
Refusal RelayCore::DropGuest(Peer& peer, std::span<const uint8_t> body) {
    WireReader reader(body);
    uint32_t id = 0;
    if (peer.stage != Stage::Hosting || !reader.U32(id) || !reader.IsComplete())
        return Refusal::Malformed;
    const auto& guests = peer.room->guests;
    const auto guest = std::ranges::find(guests, PeerId(id), &Guest::id);
    if (guest != guests.end())
        End(guest->connection, Refusal::SentAway);
    return Refusal::None;
}

void RelayCore::Disconnect(ConnectionId connection) {
    Forget(connection);
}

// Forgets before it tells the outlet, so that if the outlet reports the disconnection back, Forget
// finds nothing to do.
void RelayCore::End(ConnectionId connection, Refusal why) {
    LogInfo("Relay: ended connection {}: {}", connection, RelayProtocol::Describe(why));
    Forget(connection);
    outlet.End(connection, why);
}

void RelayCore::Forget(ConnectionId connection) {
    const auto found = peers.find(connection);
    if (found == peers.end())
        return;
    Peer& peer = found->second;
    switch (peer.stage) {
    case Stage::Browsing:
        browsers[peer.application].erase(connection);
        break;
    case Stage::Hosting: {
        // The room ends with its host. Its guests stay connected, out of any room, until they close.
        Room& room = *peer.room;
        for (const Guest& guest : room.guests) {
            // The room is about to be destroyed, so no guest may keep its pointer. In the Left
            // stage, a guest's own Forget later skips the room altogether.
            Peer& left = peers.at(guest.connection);
            left.stage = Stage::Left;
            left.room = nullptr;
            Tell(guest.connection, RelayProtocol::Tell::PeerLeft, hostPeer);
        }
        // The name is copied into the changes while the room still exists; Flush then finds no
        // such room and sends Unlisted.
        MarkChanged(room);
        rooms.erase({room.application, room.name});
        break;
    }
    case Stage::Guest: {
        Room& room = *peer.room;
        // Always found, since Join adds the entry together with the Guest stage.
        const auto guest = std::ranges::find(room.guests, connection, &Guest::connection);
        room.guests.erase(guest);
        MarkChanged(room);
        Tell(room.host, RelayProtocol::Tell::PeerLeft, peer.id);
        break;
    }
    case Stage::Greeting:
    case Stage::Left:
        break;
    }
    peers.erase(found);
}

// Only names were noted, so what goes out depends on the rooms as they are now. One opened and
// closed since the last flush is sent as Unlisted, and one closed and opened again under its name
// as Listed.
void RelayCore::Flush() {
    for (const auto& [application, names] : changed) {
        const auto watching = browsers.find(application);
        if (watching == browsers.end() || watching->second.empty())
            continue;
        for (const std::string& name : names) {
            const auto room = rooms.find({application, name});
            if (room != rooms.end()) {
                WriteListed(*room->second);
            } else {
                scratch.clear();
                WireWriter writer(scratch);
                writer.U8(uint8_t(RelayProtocol::Tell::Unlisted));
                writer.ShortText(name);
            }
            // The packet is built once for each room and serves every browser of the application.
            for (const ConnectionId browser : watching->second)
                outlet.Send(browser, Delivery::Reliable, scratch);
        }
    }
    // Changes that nobody was browsing for are dropped too, because Greet gives each newcomer the
    // full list.
    changed.clear();
    std::erase_if(browsers, [](const auto& entry) { return entry.second.empty(); });
}

void RelayCore::Tell(ConnectionId to, RelayProtocol::Tell what) {
    const uint8_t packet[] = {uint8_t(what)};
    outlet.Send(to, Delivery::Reliable, packet);
}

// Uses a buffer of its own, which leaves any packet in scratch intact.
void RelayCore::Tell(ConnectionId to, RelayProtocol::Tell what, PeerId peer) {
    std::vector<uint8_t> packet;
    WireWriter writer(packet);
    writer.U8(uint8_t(what));
    writer.U32(peer);
    outlet.Send(to, Delivery::Reliable, packet);
}

// Leaves the packet in scratch; the caller has to send it before anything else is written there.
void RelayCore::WriteListed(const Room& room) {
    scratch.clear();
    WireWriter writer(scratch);
    writer.U8(uint8_t(RelayProtocol::Tell::Listed));
    writer.ShortText(room.name);
    // The host counts as well: three guests make 4, and an empty room 1. The client's reader
    // refuses a count of 0.
    writer.U16(uint16_t(1 + room.guests.size()));
    writer.Bytes(room.token);
}

// A set of names, so ten joins to one room between two flushes leave a single entry.
void RelayCore::MarkChanged(const Room& room) {
    changed[room.application].insert(room.name);
}
