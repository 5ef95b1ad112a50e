#pragma once

#include "platform/replication/EntityBehaviour.h"
#include "platform/replication/Session.h"
#include "platform/replication/Wire.h"
#include "platform/scene/CrossCast.h"

#include <deque>
#include <map>
#include <set>

// The inside of a session: what it knows of its peers, what it has still to send and to deliver.
struct Session::Impl {
    explicit Impl(Session& self) : self(self) {}

    // A guest as the host sees it.
    struct Peer {
        std::unique_ptr<Connection> connection;
        bool hasSaidHello = false;
        double dropAt = -1; // Refused: sent away once the refusal has had time to arrive.
        std::vector<std::vector<uint8_t>> items;
        // For each entity that the guest has, the version of each property that it has had.
        std::map<NetworkId, std::vector<uint32_t>> had;
    };

    struct Sample {
        double tick = 0;
        TransformValue value;
    };

    // --- Set-up and teardown (Session.cpp)
    void AddLibraryListeners();
    void Finish();
    void Detach(NetEntity& entity);
    void Forget(NetEntity& entity);

    // --- Moments
    template <class Moment>
    void Tell(Moment&& moment) {
        std::vector<Handle<GlobalListener>> snapshot = listeners;
        for (const Handle<GlobalListener>& listener : snapshot)
            if (GlobalListener* live = listener.Get())
                Guarded(live, [&] { moment(*live); });
    }
    template <class Moment>
    void TellBehaviours(NetEntity& entity, Moment&& moment) {
        for (Component* component : entity.Object().FindAll<Component>())
            if (EntityBehaviour* behaviour = CrossCast<EntityBehaviour>(component))
                Guarded(behaviour, [&] { moment(*behaviour); });
    }
    void Attach(NetEntity& entity);
    void Ended(NetEntity& entity);

    // --- Receiving (SessionReceive.cpp)
    void Poll();
    void OnTransport(TransportEvent& event);
    bool ReadFromGuest(Peer& peer, const TransportEvents::Received& received);
    bool ReadFromHost(const TransportEvents::Received& received);
    bool ReadEvent(BitReader& packet, Peer* from);
    bool ReadCreate(BitReader& packet);
    bool ReadState(BitReader& packet);
    bool ReadAttach(BitReader& packet);
    bool ReadSnapshot(BitReader& packet);
    bool ReadCommands(BitReader& packet, Peer& from);
    bool ReadResult(BitReader& packet);
    void DropGuest(PeerId peer, std::string_view reason, bool tellTransport);
    void LoseHost(std::string_view reason);
    void CheckSilence();
    void DeliverEvents();

    // --- Ticking (SessionTick.cpp)
    void RunOwnerCommands(NetEntity& entity);
    void MoveCopy(NetEntity& entity);
    void DriveAnimator(NetEntity& entity);
    void ReadBoundTransforms(NetEntity& entity);
    void Correct(NetEntity& entity, uint32_t sequence, const std::vector<PropertyValue>& result);

    // --- Sending (SessionSend.cpp)
    // With `withChanges` false, only when something is new for a guest; then everything goes, to keep the order.
    void FlushAll(bool withChanges = true);
    void Flush(Peer& peer, bool withChanges = true);
    void WriteState(Peer& peer, NetEntity& entity, bool isControlled);
    void WriteEvent(BitWriter& packet, const NetEvent& event, bool isFromHost) const;
    void RouteFromHost(NetEvent& event, const Peer* origin);
    void SendSnapshots(Peer& peer);
    void SendResults();
    void SendCommands();
    void SendItems(PeerId to, std::vector<std::vector<uint8_t>>& items);
    void SendUnreliable(PeerId to, Item item, std::span<const uint8_t> payload);
    Peer* PeerOf(const Connection* connection);

    Session& self;
    std::unique_ptr<Transport> transport;
    // Closed transports that may still be sending, and until when they are kept.
    std::vector<std::pair<std::unique_ptr<Transport>, double>> closing;
    std::vector<Handle<GlobalListener>> listeners;
    std::vector<Handle<SceneObject>> madeListeners;

    std::vector<Handle<NetEntity>> entities; // In order of creation.
    std::map<NetworkId, Handle<NetEntity>> byId;
    // Guest: copies that ended here before the host removed them; what still comes for them is passed over.
    std::set<NetworkId> endedHere;
    // Reads an entity id; false for one that this guest never had.
    bool IsPassedOver(NetworkId id, BitReader& packet) {
        if (!endedHere.contains(id))
            return false;
        packet.SkipRest();
        return true;
    }
    NetworkId nextId = 1;

    // Host: the guests in order of connection.
    std::vector<PeerId> order;
    std::map<PeerId, Peer> peers;
    // Guest: the host, once it has welcomed this guest.
    std::unique_ptr<Connection> server;
    std::shared_ptr<ProtocolToken> connectToken;
    std::vector<std::vector<uint8_t>> toServer;
    bool isJoining = false, isInRoom = false;
    double serverHeard = 0;

    std::vector<std::unique_ptr<NetObject>> made; // Events made and not yet sent.
    std::deque<std::unique_ptr<NetObject>> due;   // Events to deliver here.

    // Rises with each start, so that a reader can tell when a moment that it called has started another session.
    uint64_t generation = 0;
    int64_t startStep = 0;
    bool isStartDue = false, isTransportUp = false, isRoomOpen = false;
    std::string roomName;
    std::string loadingScene; // Loaded together with the peers; its listeners hear when it is in.
    double lastPing = 0;

    // Everything that this session has sent and taken in since it started, and when that was.
    Traffic sent, received;
    double startedAt = 0;

    // Guest: the host's tick that copies are shown at, a little behind the newest sample.
    double shownTick = -1;
    uint32_t newestTick = 0;
};

struct NetEntity::Track {
    std::deque<Session::Impl::Sample> samples;
    uint32_t newestStreamTick = 0;
};

// Whether an event with these targets reaches a peer, seen from the host's side of the room.
bool Reaches(EventTargets targets, bool isHost, bool isOrigin, bool isController, bool isConnection);
bool IsKnownTargets(uint8_t code);

// Ticks between two snapshots: 20 a second at 60 ticks a second.
inline constexpr uint32_t snapshotInterval = 3;
// How far behind the newest sample copies are shown, in ticks, so that one lost sample does not stop them.
inline constexpr double interpolationDelay = 6;
inline constexpr size_t maxQueuedCommands = 16;
inline constexpr size_t redundantCommands = 8;
inline constexpr double maxCommandCredit = 4;
