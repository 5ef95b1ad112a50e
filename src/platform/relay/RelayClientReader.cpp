#include "platform/relay/RelayClientReader.h"

#include "platform/relay/RelayProtocol.h"
#include "platform/relay/RelayWire.h"

namespace {

// What the relay may send at most; a room name or token beyond these cannot have come from it.
constexpr size_t maxName = 255;
constexpr size_t maxToken = 65535;
// A message can take at most what fits in the network layer's largest packet.
constexpr size_t maxMessage = 1 << 20;

} // namespace

bool RelayClientReader::Read(std::span<const uint8_t> packet, Delivery delivery, std::vector<TransportEvent>& events) {
    using RelayProtocol::Tell;
    if (packet.empty())
        return false;
    WireReader reader(packet.subspan(1));
    const auto tell = Tell(packet[0]);

    if (tell == Tell::Message) {
        uint32_t from = 0;
        if (!isOpen || !reader.U32(from))
            return false;
        if (!present.contains(from)) {
            // Unreliable messages may overtake the news of a guest, or trail its leaving; the others may not.
            return delivery == Delivery::Unreliable;
        }
        const std::span<const uint8_t> message = reader.Rest();
        if (message.size() > maxMessageSize)
            return false;
        events.push_back(TransportEvents::Received{from, delivery, {message.begin(), message.end()}});
        return true;
    }
    if (delivery != Delivery::Reliable)
        return false;
    if (!isWelcomed) {
        uint32_t largest = 0;
        if (tell != Tell::Welcome || !reader.U32(largest) || !reader.IsComplete() || largest == 0 ||
            largest > maxMessage)
            return false;
        maxMessageSize = largest;
        isWelcomed = true;
        events.push_back(TransportEvents::Connected{});
        return true;
    }

    switch (tell) {
    case Tell::Listed:
        return ReadListed(packet.subspan(1));
    case Tell::Unlisted:
        return ReadUnlisted(packet.subspan(1));
    case Tell::ListDone:
        if (isListComplete || !reader.IsComplete())
            return false;
        isListComplete = true;
        isListChanged = true;
        FinishList(events);
        return true;
    case Tell::Opened:
        if (isOpen || asked == Role::None || !reader.IsComplete())
            return false;
        FinishList(events);
        isOpen = true;
        if (asked == Role::Guest)
            present.insert(hostPeer);
        events.push_back(TransportEvents::Opened{});
        return true;
    case Tell::PeerJoined:
    case Tell::PeerLeft: {
        uint32_t peer = 0;
        if (!isOpen || !reader.U32(peer) || !reader.IsComplete())
            return false;
        if (tell == Tell::PeerJoined) {
            // Only a host hears of guests, and never of itself.
            if (asked != Role::Host || peer == hostPeer || !present.insert(peer).second)
                return false;
            events.push_back(TransportEvents::PeerJoined{peer});
        } else {
            if (present.erase(peer) == 0)
                return false;
            events.push_back(TransportEvents::PeerLeft{peer});
        }
        return true;
    }
    case Tell::Welcome:
    case Tell::Message:
        return false;
    }
    return false;
}

bool RelayClientReader::ReadListed(std::span<const uint8_t> body) {
    WireReader reader(body);
    RoomListing room;
    uint16_t connections = 0;
    if (!reader.ShortText(room.name, maxName) || !reader.U16(connections) || !reader.Bytes(room.token, maxToken) ||
        !reader.IsComplete() || connections == 0)
        return false;
    room.connections = connections;
    rooms[room.name] = std::move(room);
    isListChanged = true;
    return true;
}

bool RelayClientReader::ReadUnlisted(std::span<const uint8_t> body) {
    WireReader reader(body);
    std::string name;
    if (!reader.ShortText(name, maxName) || !reader.IsComplete())
        return false;
    // A room may come and go between two lists; its end alone is then news of nothing.
    isListChanged |= rooms.erase(name) > 0;
    return true;
}

void RelayClientReader::FinishList(std::vector<TransportEvent>& events) {
    if (!isListComplete || !isListChanged)
        return;
    isListChanged = false;
    TransportEvents::RoomList list;
    for (const auto& [name, room] : rooms)
        list.rooms.push_back(room);
    if (reported && list.rooms == *reported)
        return; // A room changed and changed back.
    reported = list.rooms;
    events.push_back(std::move(list));
}
