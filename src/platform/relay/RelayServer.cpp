/*
 * Runs the relay's network side: one ENet host whose events are translated into calls on
 * RelayCore, which answers through the RelayOutlet calls Send and End. Each connection gets a
 * number that is kept both in the peer's data pointer and in a map, so events find the number and
 * answers find the peer. A pass of Serve takes in events, lets the core flush, then pushes the
 * queued packets out. Destroying the server is what says goodbye to the peers that are still
 * connected.
 */
#include "platform/relay/RelayServer.h"

#include "platform/base/Log.h"
#include "platform/relay/Enet.h"

#include <cstring>
#include <unordered_map>

// The part of the relay that speaks ENet: it numbers connections, hands packets to the core and sends its answers.
struct RelayServer::Edge final : RelayOutlet {
    // The core receives this object before `connections` has been constructed, so it may keep the
    // reference but must not send or end anything from its own constructor.
    Edge(const RelayAddress& address, RelayLimits limits) : core(*this, limits) {
        EnsureEnet();
        const ENetAddress listen = ToEnetAddress(address);
        host = enet_host_create(&listen, limits.maxConnections, RelayProtocol::channelCount, 0, 0);
        if (host == nullptr)
            throw RelayError(fmt::format("cannot listen on {}: it is taken, or not this machine's", address.Text()));
        LimitEnetHost(*host, limits.maxMessageSize);
    }

    ~Edge() override {
        // Entries stay in the map until their DISCONNECT event arrives, so an empty map means that
        // every goodbye was answered and the wait can end early.
        for (const auto& [id, peer] : connections)
            enet_peer_disconnect(peer, uint32_t(RelayProtocol::Refusal::Closing));
        // Give the goodbyes a moment to arrive; peers that miss them time out as if the relay had vanished.
        const RelayClock::time_point end = RelayClock::now() + std::chrono::milliseconds(200);
        while (!connections.empty() && RelayClock::now() < end) {
            ENetEvent event{};
            if (enet_host_service(host, &event, 10) <= 0)
                continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                connections.erase(ConnectionId(reinterpret_cast<uintptr_t>(event.peer->data)));
            else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
        }
        enet_host_flush(host);
        ForgetLosses(*host);
        enet_host_destroy(host);
    }

    // A connection that has already ended is skipped silently, so the core may answer a peer that
    // has just gone.
    void Send(ConnectionId to, Delivery delivery, std::span<const uint8_t> packet) override {
        const auto found = connections.find(to);
        if (found == connections.end())
            return;
        const bool isReliable = delivery == Delivery::Reliable;
        ENetPacket* sent = enet_packet_create(packet.data(), packet.size(), isReliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        // ENet owns the packet once it is queued; only after a failed send does it still belong to
        // this code.
        if (enet_peer_send(found->second,
                           isReliable ? RelayProtocol::reliableChannel : RelayProtocol::unreliableChannel, sent) < 0)
            enet_packet_destroy(sent);
    }

    // The entry goes at once, so later sends to this connection do nothing. The peer's own
    // DISCONNECT event comes afterwards, finds nothing to erase and still reaches the core.
    void End(ConnectionId connection, RelayProtocol::Refusal why) override {
        const auto found = connections.find(connection);
        if (found == connections.end())
            return;
        enet_peer_disconnect(found->second, uint32_t(why));
        connections.erase(found);
    }

    void Handle(const ENetEvent& event) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            // The number must be in the peer's data before the core hears of the connection, since
            // later events are matched by it alone, and the map entry must exist in case the core
            // answers from within Connect.
            const ConnectionId id = nextConnection++;
            event.peer->data = reinterpret_cast<void*>(uintptr_t(id));
            LimitEnetPeer(*event.peer);
            connections.emplace(id, event.peer);
            core.Connect(id, RelayClock::now());
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const auto id = ConnectionId(reinterpret_cast<uintptr_t>(event.peer->data));
            const Delivery delivery =
                event.channelID == RelayProtocol::reliableChannel ? Delivery::Reliable : Delivery::Unreliable;
            // Only what travelled reliably counts as such, whichever channel it came on.
            const bool isReliable = (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
            // A packet flagged reliable on channel 0 is passed on as Reliable; one flagged
            // reliable on channel 1, or unflagged on channel 0, as Unreliable. The span points
            // into the packet, so it is valid only until the destroy below.
            core.Receive(id, isReliable ? delivery : Delivery::Unreliable,
                         {event.packet->data, event.packet->dataLength}, RelayClock::now());
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const auto id = ConnectionId(reinterpret_cast<uintptr_t>(event.peer->data));
            connections.erase(id);
            core.Disconnect(id);
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }

    RelayCore core;
    ENetHost* host = nullptr;
    std::unordered_map<ConnectionId, ENetPeer*> connections;
    ConnectionId nextConnection = 1; // 0 marks a peer whose connection never completed.
};

RelayServer::RelayServer(const RelayAddress& address, RelayLimits limits)
    : edge(std::make_unique<Edge>(address, limits)) {}

// Defined here because deleting an Edge needs its full definition, which the header does not have.
RelayServer::~RelayServer() = default;

uint16_t RelayServer::Port() const {
    return edge->host->address.port;
}

void RelayServer::LoseIncoming(double share, uint32_t seed) {
    LoseIncomingDatagrams(*edge->host, share, seed);
}

const RelayCore& RelayServer::Core() const {
    return edge->core;
}

void RelayServer::Serve(std::chrono::milliseconds wait) {
    // Enough to empty a busy socket without starving the room lists and the sends of the other peers.
    constexpr int burst = 1024;
    ENetEvent event{};
    int served = 0;
    for (int result = enet_host_service(edge->host, &event, enet_uint32(wait.count())); result > 0 && served < burst;
         result = enet_host_service(edge->host, &event, 0), ++served)
        edge->Handle(event);
    // The core flushes first, so that whatever it sends now leaves with the host's flush instead
    // of waiting for the next pass.
    edge->core.Flush();
    enet_host_flush(edge->host);
}

void RelayServer::Run(const std::atomic<bool>& stop) {
    // A short wait keeps a stop prompt without costing anything while the relay is idle.
    constexpr std::chrono::milliseconds wait{20};
    // Relaxed order is enough because the flag guards no other data. A stop is noticed when the
    // current Serve returns; the goodbyes are sent by Edge's destructor, not here.
    while (!stop.load(std::memory_order_relaxed))
        Serve(wait);
}
