/*
 * Connects a game to the relay as its single ENet peer and turns what arrives into transport
 * events. Poll drives the handshake: a completed connection sends Hello, and the relay's welcome
 * releases the host or join kept in `pending`. The reader tracks that progress and decodes
 * packets, while this class owns the socket and the ending. `isClosed` is set once, by Fail or
 * Close, and from then on nothing more is sent. Poll has to be called regularly, since it is where
 * incoming packets are read and the connection is carried forward.
 */
#include "platform/relay/RelayTransport.h"

#include "platform/relay/Enet.h"
#include "platform/relay/RelayProtocol.h"
#include "platform/relay/RelayWire.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

using RelayProtocol::Ask;

namespace {

// Until the relay names its limit.
constexpr size_t assumedMaxMessage = 8192;

} // namespace

// Does not throw RelayError: a failed start becomes a Failed event that the first Poll returns.
// The id is cut to 255 bytes because its count on the wire is a single byte.
RelayTransport::RelayTransport(const RelayAddress& relay, const std::string& applicationId)
    : applicationId(applicationId.substr(0, 255)) {
    try {
        EnsureEnet();
        const ENetAddress address = ToEnetAddress(relay);
        host = enet_host_create(nullptr, 1, RelayProtocol::channelCount, 0, 0);
        if (host == nullptr)
            throw RelayError("no network socket could be opened");
        LimitEnetHost(*host, assumedMaxMessage);
        peer = enet_host_connect(host, &address, RelayProtocol::channelCount, 0);
        if (peer == nullptr)
            throw RelayError("the connection could not be started");
        // ENet has only begun to connect here; the CONNECT case in Poll sees it completed.
        LimitEnetPeer(*peer);
    } catch (const RelayError& failure) {
        Fail(fmt::format("cannot reach the relay at {}: {}", relay.Text(), failure.what()));
    }
}

RelayTransport::~RelayTransport() {
    if (peer != nullptr) {
        // What was queued goes out now, and the relay hears at once that this peer has gone, rather than holding
        // its room until it times out.
        enet_host_flush(host);
        enet_peer_disconnect_now(peer, 0);
    }
    if (host != nullptr) {
        ForgetLosses(*host);
        enet_host_destroy(host);
    }
}

// Only the first ending counts: a second failure, or one after Close, adds no event.
void RelayTransport::Fail(std::string reason) {
    if (isClosed)
        return;
    // The list is finished before the failure is queued, so Failed comes after whatever that adds.
    // A live peer is then dropped at once and cleared, which ends the loop in Poll.
    reader.FinishList(events);
    events.push_back(TransportEvents::Failed{std::move(reason)});
    isClosed = true;
    if (peer != nullptr) {
        enet_peer_disconnect_now(peer, 0);
        peer = nullptr;
    }
}

void RelayTransport::SendControl(const std::vector<uint8_t>& packet) {
    if (peer == nullptr || isClosed)
        return;
    ENetPacket* sent = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(peer, RelayProtocol::reliableChannel, sent) < 0)
        enet_packet_destroy(sent);
}

// A second Host or Join before the welcome replaces the first, since there is a single pending
// request.
void RelayTransport::Host(const std::string& roomName, std::span<const uint8_t> roomToken) {
    reader.Asked(RelayClientReader::Role::Host);
    pending = Pending{.isHost = true, .room = roomName, .token = {roomToken.begin(), roomToken.end()}};
    SendPending();
}

// While the request to host is still waiting, the new token simply replaces the old one in it, as
// the relay knows of no room to update yet.
void RelayTransport::UpdateRoom(std::span<const uint8_t> roomToken) {
    if (pending && pending->isHost) {
        pending->token.assign(roomToken.begin(), roomToken.end()); // The room opens with it.
        return;
    }
    std::vector<uint8_t> packet;
    WireWriter writer(packet);
    writer.U8(uint8_t(Ask::Update));
    // 65535 is the largest length that the two-byte count can state.
    writer.Bytes(roomToken.first(std::min<size_t>(roomToken.size(), 65535)));
    SendControl(packet);
}

void RelayTransport::Join(const std::string& roomName) {
    reader.Asked(RelayClientReader::Role::Guest);
    pending = Pending{.isHost = false, .room = roomName};
    SendPending();
}

// Called both when a request is made and when the welcome arrives, so whichever comes second sends
// it. Clearing `pending` keeps it from being sent twice.
void RelayTransport::SendPending() {
    if (!pending || !reader.IsWelcomed())
        return;
    // Names and tokens beyond what a count can say are cut here, and the relay refuses them for their length.
    std::vector<uint8_t> packet;
    WireWriter writer(packet);
    writer.U8(uint8_t(pending->isHost ? Ask::Host : Ask::Join));
    writer.ShortText(std::string_view(pending->room).substr(0, 255));
    if (pending->isHost)
        writer.Bytes(std::span(pending->token).first(std::min<size_t>(pending->token.size(), 65535)));
    pending.reset();
    SendControl(packet);
}

// Before the welcome this is only an assumption, and the answer may change once the relay names
// its limit.
size_t RelayTransport::MaxMessageSize() const {
    return reader.IsWelcomed() ? reader.MaxMessageSize() : assumedMaxMessage;
}

void RelayTransport::Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) {
    // Messages sent before the reader reports an open room, or after the end, are dropped without
    // an event.
    if (peer == nullptr || isClosed || !reader.IsOpen())
        return;
    // An oversized message ends the whole connection here, with the same words as a refusal by the
    // relay.
    if (message.size() > reader.MaxMessageSize())
        return Fail(std::string(RelayProtocol::Describe(RelayProtocol::Refusal::Oversized)));
    const bool isReliable = delivery == Delivery::Reliable;
    // Allocated at full size without data, so that the header and the message are written straight
    // into the packet with no buffer between.
    ENetPacket* packet = enet_packet_create(nullptr, RelayProtocol::messageHeader + message.size(),
                                            isReliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    packet->data[0] = uint8_t(Ask::Send);
    // Little-endian, as WireWriter::U32 writes it: peer 0x01020304 becomes 04 03 02 01 in bytes 1
    // to 4, and the message starts at byte 5.
    for (int i = 0; i < 4; ++i)
        packet->data[1 + i] = uint8_t(to >> (8 * i));
    if (!message.empty())
        std::memcpy(packet->data + RelayProtocol::messageHeader, message.data(), message.size());
    if (enet_peer_send(peer, isReliable ? RelayProtocol::reliableChannel : RelayProtocol::unreliableChannel, packet) <
        0)
        enet_packet_destroy(packet);
}

void RelayTransport::Drop(PeerId guest) {
    std::vector<uint8_t> packet;
    WireWriter writer(packet);
    writer.U8(uint8_t(Ask::Drop));
    writer.U32(guest);
    SendControl(packet);
}

void RelayTransport::Close() {
    if (isClosed)
        return;
    // Set before the connection is gone, so the DISCONNECT that follows is taken as expected and
    // raises no Failed event.
    isClosed = true;
    if (peer != nullptr) {
        // Leaves once all that is queued has gone; Poll keeps the connection served until then.
        enet_peer_disconnect_later(peer, 0);
        enet_host_flush(host);
    }
}

void RelayTransport::LoseIncoming(double share, uint32_t seed) {
    if (host == nullptr)
        return;
    LoseIncomingDatagrams(*host, share, seed);
}

void RelayTransport::Flush() {
    if (host != nullptr)
        enet_host_flush(host);
}

std::vector<TransportEvent> RelayTransport::Poll() {
    ENetEvent event{};
    // Never waits, because the timeout is 0. The peer is tested on every turn since a failure or a
    // disconnect inside the loop clears it.
    while (host != nullptr && peer != nullptr && enet_host_service(host, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            std::vector<uint8_t> hello;
            WireWriter writer(hello);
            writer.U8(uint8_t(Ask::Hello));
            writer.U32(RelayProtocol::magic);
            writer.U16(RelayProtocol::version);
            writer.ShortText(applicationId);
            SendControl(hello);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const bool isReliable = (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0 &&
                                    event.channelID == RelayProtocol::reliableChannel;
            const bool wasWelcomed = reader.IsWelcomed();
            // After Close, packets are discarded unread and count as read, so a late one cannot
            // cause a failure.
            const bool isRead = isClosed || reader.Read({event.packet->data, event.packet->dataLength},
                                                        isReliable ? Delivery::Reliable : Delivery::Unreliable, events);
            // Freed before the events are handed out, so no event may point into the packet.
            enet_packet_destroy(event.packet);
            if (!isRead) {
                Fail("the relay sent what this game cannot read");
                break;
            }
            // True for just one packet, the one that brings the welcome. The host's limit moves
            // from the assumed 8192 to the relay's own, and a waiting request goes out.
            if (!wasWelcomed && reader.IsWelcomed()) {
                LimitEnetHost(*host, reader.MaxMessageSize());
                SendPending();
            }
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            // Cleared before Fail, which would otherwise disconnect a peer that ENet has already
            // let go.
            peer = nullptr;
            const auto why = RelayProtocol::Refusal(event.data);
            // A disconnect without a refusal carries 0, so the text then depends on whether the
            // relay had ever welcomed this game.
            if (!isClosed)
                Fail(why != RelayProtocol::Refusal::None ? std::string(RelayProtocol::Describe(why))
                     : reader.IsWelcomed()               ? "the relay stopped answering"
                                                         : "the relay did not answer");
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    // Fail has already finished the list itself, ahead of its event.
    if (!isClosed)
        reader.FinishList(events);
    // Leaves `events` empty, so each event is returned once.
    return std::exchange(events, {});
}
