// Plays hostile peers against the relay, and a hostile relay against a game's reader of it. Neither may crash, read
// out of bounds, or write to a connection that it has ended.

#include "platform/relay/RelayClientReader.h"
#include "platform/relay/RelayCore.h"
#include "platform/relay/RelayWire.h"

#include <array>
#include <cstdlib>
#include <set>

namespace {

constexpr ConnectionId connections = 6;

struct Peers final : RelayOutlet {
    void Send(ConnectionId to, Delivery delivery, std::span<const uint8_t> packet) override {
        if (!live.contains(to))
            std::abort();
        // The relay's own packets must read back as sense.
        std::vector<TransportEvent> events;
        if (!readers[to].Read(packet, delivery, events))
            std::abort();
    }

    void End(ConnectionId connection, RelayProtocol::Refusal) override {
        if (live.erase(connection) == 0)
            std::abort();
    }

    std::set<ConnectionId> live;
    std::array<RelayClientReader, connections> readers;
};

std::vector<uint8_t> Hello() {
    std::vector<uint8_t> packet;
    WireWriter writer(packet);
    writer.U8(uint8_t(RelayProtocol::Ask::Hello));
    writer.U32(RelayProtocol::magic);
    writer.U16(RelayProtocol::version);
    writer.ShortText("game");
    return packet;
}

std::vector<uint8_t> Named(RelayProtocol::Ask ask, uint8_t room) {
    std::vector<uint8_t> packet;
    WireWriter writer(packet);
    writer.U8(uint8_t(ask));
    writer.ShortText(room % 2 == 0 ? "Harbour" : "Lagoon");
    if (ask == RelayProtocol::Ask::Host)
        writer.Bytes({});
    return packet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);

    // A relay that lies to a game.
    {
        RelayClientReader reader;
        reader.Asked(input.empty() || input[0] % 2 == 0 ? RelayClientReader::Role::Host
                                                        : RelayClientReader::Role::Guest);
        std::vector<TransportEvent> events;
        for (size_t at = 1; at < input.size();) {
            const size_t length = std::min<size_t>(input[at], input.size() - at - 1);
            const Delivery delivery = input[at] % 3 == 0 ? Delivery::Unreliable : Delivery::Reliable;
            if (!reader.Read(input.subspan(at + 1, length), delivery, events))
                break;
            at += 1 + length;
        }
        reader.FinishList(events);
    }

    // Peers that lie to the relay. Each step is a byte that names a peer and what it does, and a packet may follow.
    Peers peers;
    RelayCore core(peers, RelayLimits{.maxRooms = 2, .maxGuests = 2, .packetsPerSecond = 64, .bytesPerSecond = 4096});
    RelayClock::time_point now{};
    for (size_t at = 0; at < input.size();) {
        const uint8_t step = input[at++];
        const ConnectionId peer = step % connections;
        switch (step / connections % 7) {
        case 0: // Connects and greets.
            if (peers.live.insert(peer).second) {
                peers.readers[peer] = {};
                core.Connect(peer, now);
                core.Receive(peer, Delivery::Reliable, Hello(), now);
            }
            break;
        case 1:
            peers.live.erase(peer);
            core.Disconnect(peer);
            break;
        case 2:
        case 3: { // Sends what follows.
            const size_t length = at < input.size() ? std::min<size_t>(input[at], input.size() - at - 1) : 0;
            if (peers.live.contains(peer) && at < input.size()) {
                // The game's reader is told what its transport asked for, as the transport does.
                if (length > 0 && input[at + 1] == uint8_t(RelayProtocol::Ask::Host))
                    peers.readers[peer].Asked(RelayClientReader::Role::Host);
                if (length > 0 && input[at + 1] == uint8_t(RelayProtocol::Ask::Join))
                    peers.readers[peer].Asked(RelayClientReader::Role::Guest);
                core.Receive(peer, step % 2 == 0 ? Delivery::Reliable : Delivery::Unreliable,
                             input.subspan(at + 1, length), now);
            }
            at += 1 + length;
            break;
        }
        case 4: // Hosts or joins one of two rooms, the way a game would.
        case 5:
            if (peers.live.contains(peer)) {
                const auto ask = step / connections % 7 == 4 ? RelayProtocol::Ask::Host : RelayProtocol::Ask::Join;
                peers.readers[peer].Asked(ask == RelayProtocol::Ask::Host ? RelayClientReader::Role::Host
                                                                          : RelayClientReader::Role::Guest);
                core.Receive(peer, Delivery::Reliable, Named(ask, step), now);
            }
            break;
        case 6:
            core.Flush();
            now += std::chrono::milliseconds(step);
            break;
        }
    }
    core.Flush();
    return 0;
}
