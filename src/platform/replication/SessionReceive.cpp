/*
 * Takes in what the transport brings, changes the session accordingly and tells the game's
 * listeners. Receive polls the transport, OnTransport sorts what happened, and ReadFromGuest or
 * ReadFromHost splits a message into items and hands them to the readers. Game events wait in due
 * until the polling is over and are then delivered in order. A listener may end or restart the
 * session from inside a call, so the code around such calls compares generation before and after
 * and leaves a newer session alone. A reader that returns false ends the connection to the sender.
 */
#include "platform/replication/SessionImpl.h"

#include "platform/replication/EntityBehaviour.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace {

// Without an engine time stands at zero, so a session driven by hand finds no peer silent, and a
// refused guest's dropAt of 2 does not come.
double Now() {
    return Engine::Exists() ? Time::RealNow() : 0;
}

} // namespace

// The order matters: arrivals are read first, then the events they brought are delivered, and
// silence is judged last, so that a message which has just come in still counts as a sign of life.
void Session::Receive() {
    // Closed transports are polled before the check for a running session, because they may have
    // to finish sending after it has ended.
    for (auto next = impl->closing.begin(); next != impl->closing.end();) {
        next->first->Poll();
        next = Now() > next->second ? impl->closing.erase(next) : next + 1;
    }
    if (!IsRunning())
        return;
    impl->Poll();
    // IsRunning is asked again because a listener called during the poll may have shut the session
    // down.
    if (impl->isStartDue && (!Engine::Exists() || Time::StepCount() > impl->startStep) && IsRunning()) {
        // Cleared before the listeners are told, so that one which starts a new session does not
        // have its flag wiped afterwards.
        impl->isStartDue = false;
        impl->Tell([](GlobalListener& listener) { listener.NetworkStartDone(); });
    }
    impl->DeliverEvents();
    impl->CheckSilence();
}

void Session::Impl::Poll() {
    if (!transport)
        return;
    const uint64_t session = generation;
    for (TransportEvent& event : transport->Poll()) {
        OnTransport(event);
        // The events that remain belong to the session that has ended, and must not reach the one
        // that took its place.
        if (!transport || session != generation)
            return;
    }
}

void Session::Impl::OnTransport(TransportEvent& event) {
    std::visit(
        [&]<class T>(T& happened) {
            using namespace TransportEvents;
            if constexpr (std::same_as<T, Connected>) {
                isTransportUp = true;
                // A start is done on a later step than the one it was asked in.
                isStartDue = true;
                // If the start was asked for in step 100 and the transport is up in that same
                // step, the flag stays set and Receive tells the listeners later. If it is up in
                // step 104, they hear at once.
                if (!Engine::Exists() || Time::StepCount() > startStep) {
                    isStartDue = false;
                    Tell([](GlobalListener& listener) { listener.NetworkStartDone(); });
                }
            } else if constexpr (std::same_as<T, RoomList>) {
                if (!self.IsClient())
                    return;
                // Each list replaces the one before, so a room that has closed disappears from
                // Sessions.
                self.sessions.clear();
                for (const RoomListing& room : happened.rooms)
                    self.sessions.push_back({room.name, room.connections, self.tokens.FromBytes(room.token), true});
                Tell([&](GlobalListener& listener) { listener.SessionListUpdated(self.sessions); });
            } else if constexpr (std::same_as<T, Opened>) {
                // For a host this means that its room is published; for a guest, that it has
                // entered one. The guest's clock for the host's silence starts here, and what
                // waited in toServer goes out.
                if (self.IsServer()) {
                    isRoomOpen = true;
                    self.log.Info(fmt::format("The room {} is open", roomName));
                } else {
                    isInRoom = true;
                    serverHeard = Now();
                    SendItems(hostPeer, toServer);
                }
            } else if constexpr (std::same_as<T, Failed>) {
                self.log.Warn("The transport failed: " + happened.reason);
                // A guest that is already in a room has lost its host. Otherwise the session did
                // not come about, and the listeners hear of a failed connection instead.
                if (self.IsClient() && isInRoom) {
                    LoseHost(happened.reason);
                } else {
                    // The listeners get a copy, so the text stays whole whatever they do to the
                    // session.
                    const std::string reason = happened.reason;
                    const uint64_t session = generation;
                    Tell([&](GlobalListener& listener) { listener.SessionConnectFailed(reason); });
                    if (session == generation)
                        self.Shutdown();
                }
            } else if constexpr (std::same_as<T, PeerJoined>) {
                // Guests are taken in by a host alone, and a second notice for the same peer must
                // not replace its connection.
                if (self.role != SessionRole::Host || peers.contains(happened.peer))
                    return;
                Peer& peer = peers[happened.peer];
                peer.connection.reset(new Connection());
                peer.connection->peer = happened.peer;
                // Counting from the moment of joining means that a guest which never says anything
                // is dropped for silence as well.
                peer.connection->lastHeard = Now();
            } else if constexpr (std::same_as<T, PeerLeft>) {
                // The transport reported this itself, so DropGuest is told not to ask it for the
                // drop again.
                if (self.role == SessionRole::Host)
                    DropGuest(happened.peer, "left", false);
                else if (happened.peer == hostPeer)
                    LoseHost("the host left");
            } else if constexpr (std::same_as<T, Received>) {
                received.Count(happened.message);
                if (self.role == SessionRole::Host) {
                    const auto found = peers.find(happened.from);
                    // A refused guest is waiting to be sent away. Its messages are ignored and do
                    // not count as a sign of life.
                    if (found == peers.end() || found->second.dropAt >= 0)
                        return;
                    found->second.connection->lastHeard = Now();
                    const uint64_t session = generation;
                    // The guest may have been removed while its message was read, so it is dropped
                    // by id, which does nothing if it has gone, and found is not used again.
                    if (!ReadFromGuest(found->second, happened) && session == generation)
                        DropGuest(happened.from, "sent a message that cannot be read", true);
                } else if (happened.from == hostPeer) {
                    serverHeard = Now();
                    const uint64_t session = generation;
                    if (!ReadFromHost(happened) && session == generation)
                        LoseHost("the host sent a message that cannot be read");
                }
            }
        },
        event);
}

bool Session::Impl::ReadFromGuest(Peer& peer, const TransportEvents::Received& received) {
    const bool isUnreliable = received.delivery == Delivery::Unreliable;
    const uint64_t session = generation;
    // Copied out, because peer may be erased by a listener while the rest of the message is still
    // to be read.
    const PeerId id = peer.connection->peer;
    return ReadItems(received.message, [&](Item item, BitReader& packet) {
        // A moment may have ended the session, or sent this guest away, in the middle of the message.
        if (session != generation || !peers.contains(id)) {
            packet.SkipRest();
            return true;
        }
        // An item that comes by the wrong kind of delivery is refused, so what relies on order
        // cannot arrive out of order.
        if (IsUnreliable(item) != isUnreliable)
            return false;
        // Looked up for each item, so an event that follows the Hello in the same message is
        // already accepted.
        const bool isAccepted = peer.connection->isAccepted;
        switch (item) {
        case Item::Hello: {
            // One Hello for each connection: a second would add the guest to order again.
            if (peer.hasSaidHello)
                return false;
            peer.hasSaidHello = true;
            const uint16_t version = packet.UInt16();
            const uint16_t tickRate = packet.UInt16();
            const uint64_t tuning = packet.UInt32() | static_cast<uint64_t>(packet.UInt32()) << 32;
            auto token = self.tokens.Read(packet);
            packet.Align();
            if (packet.Failed())
                return false;
            peer.connection->connectToken = token;
            std::string refusal;
            // The first difference found becomes the reason that the guest is given.
            if (version != protocolVersion)
                refusal = fmt::format("speaks protocol {}, not {}", version, protocolVersion);
            else if (tickRate != self.rules.tickRate)
                refusal = fmt::format("ticks {} times a second, not {}", tickRate, self.rules.tickRate);
            else if (tuning != self.rules.matchTuning)
                refusal = "plays by other match tuning";
            // The game's listeners are asked about a guest only once the rules match, and can then
            // refuse it through the request.
            if (refusal.empty()) {
                ConnectionRequest request{*peer.connection, token.get()};
                Tell([&](GlobalListener& listener) { listener.ConnectRequest(request); });
                // The guest or the session is gone, so peer must not be touched; the message
                // itself was in order.
                if (session != generation || !peers.contains(id))
                    return true;
                if (request.isRefused)
                    refusal = "the host refused";
            }
            BitWriter answer;
            std::vector<uint8_t> reply;
            if (!refusal.empty()) {
                self.log.Info(fmt::format("{} refused: {}", peer.connection->Path(), refusal));
                (void)answer.String(refusal);
                AppendItem(reply, Item::Refuse, answer.Data());
                peer.items.push_back(std::move(reply));
                // The refusal is sent at once and the guest kept for 2 more seconds: refused at
                // 50, it is dropped by the first CheckSilence from 52 on. Returning false here
                // would cut it off before it could read the reason.
                SendItems(peer.connection->peer, peer.items);
                peer.dropAt = Now() + 2;
                return true;
            }
            // The Welcome is queued before the listeners hear of the guest, so that whatever they
            // queue for it comes later. ReadFromHost refuses nearly everything that arrives ahead
            // of a Welcome.
            AppendItem(reply, Item::Welcome, answer.Data());
            peer.items.push_back(std::move(reply));
            peer.connection->isAccepted = true;
            order.push_back(peer.connection->peer);
            Connection& joined = *peer.connection;
            Tell([&](GlobalListener& listener) { listener.Connected(joined); });
            return true;
        }
        case Item::Event:
            return isAccepted && ReadEvent(packet, &peer);
        case Item::Commands:
            return isAccepted && ReadCommands(packet, peer);
        // A ping carries nothing; its arrival has already renewed lastHeard.
        case Item::Ping:
            return true;
        default:
            return false;
        }
    });
}

bool Session::Impl::ReadFromHost(const TransportEvents::Received& received) {
    const bool isUnreliable = received.delivery == Delivery::Unreliable;
    const uint64_t session = generation;
    return ReadItems(received.message, [&](Item item, BitReader& packet) {
        if (session != generation || self.isShuttingDown) {
            packet.SkipRest();
            return true;
        }
        if (IsUnreliable(item) != isUnreliable)
            return false;
        // Until the host has welcomed this guest there is no connection to attach entities or
        // events to, so anything but an answer or a ping is an error.
        if (!server && item != Item::Welcome && item != Item::Refuse && item != Item::Ping)
            return false;
        switch (item) {
        case Item::Welcome: {
            if (server)
                return false;
            // Setting server is what opens the way for the other items, and it also makes a second
            // Welcome an error.
            server.reset(new Connection());
            server->peer = hostPeer;
            server->isAccepted = true;
            server->lastHeard = Now();
            isJoining = false;
            Connection& host = *server;
            Tell([&](GlobalListener& listener) { listener.Connected(host); });
            return true;
        }
        case Item::Refuse: {
            const std::string reason = packet.String();
            if (packet.Failed())
                return false;
            const uint64_t session = generation;
            Tell([&](GlobalListener& listener) { listener.ConnectRefused(reason); });
            if (session == generation) // Unless a listener has started another.
                self.Shutdown();
            return true;
        }
        case Item::Create:
            return ReadCreate(packet);
        case Item::State:
            return ReadState(packet);
        case Item::Attach:
            return ReadAttach(packet);
        case Item::Destroy: {
            const NetworkId id = packet.VarUInt();
            NetEntity* entity = self.FindEntity(id);
            // The copy may have ended here while the host's message was on its way. That is no
            // error, unlike an id that this guest never had.
            if (!entity && IsPassedOver(id, packet))
                return true;
            if (!entity || packet.Failed())
                return false;
            // The entity is detached and taken off the session's lists before the pool gets its
            // object back, so no list still leads to it then.
            Detach(*entity);
            Forget(*entity);
            self.templatePool->Destroy(entity->Object());
            return true;
        }
        case Item::Control: {
            const NetworkId id = packet.VarUInt();
            NetEntity* entity = self.FindEntity(id);
            if (!entity && IsPassedOver(id, packet))
                return true;
            const bool gained = packet.Bool();
            packet.Align();
            // A change for a copy that is not attached yet is passed over without error;
            // ReadAttach brings control with a flag of its own.
            if (!entity || packet.Failed() || !entity->isAttached)
                return !packet.Failed() && entity;
            // Repeated news changes nothing, so listeners hear of real changes alone.
            if (gained == entity->hasControl)
                return true;
            entity->hasControl = gained;
            // Commands from before the change are dropped both ways, so none is sent or replayed
            // under the new control.
            entity->commands.clear();
            if (gained) {
                TellBehaviours(*entity, [](EntityBehaviour& behaviour) { behaviour.ControlGained(); });
                Tell([&](GlobalListener& listener) { listener.ControlOfEntityGained(*entity); });
            } else {
                TellBehaviours(*entity, [](EntityBehaviour& behaviour) { behaviour.ControlLost(); });
                Tell([&](GlobalListener& listener) { listener.ControlOfEntityLost(*entity); });
            }
            return true;
        }
        case Item::Event:
            return ReadEvent(packet, nullptr);
        case Item::SceneLoad: {
            const int32_t index = packet.Int32();
            const std::optional<std::string> name =
                self.environment.sceneName ? self.environment.sceneName(index) : std::nullopt;
            // The host names a scene by index, and just one that this side knows and has
            // registered is loaded. Without a sceneName function each such message is refused.
            if (packet.Failed() || !name || !Scenes::IsRegistered(*name))
                return false;
            Tell([&](GlobalListener& listener) { listener.SceneLoadLocalBegin(*name); });
            loadingScene = *name;
            Scenes::Load(*name);
            return true;
        }
        case Item::Snapshot:
            return ReadSnapshot(packet);
        case Item::Result:
            return ReadResult(packet);
        case Item::Ping:
            return true;
        default:
            return false;
        }
    });
}

// Makes the guest's copy of a host entity, but leaves it detached. State can then fill it before
// ReadAttach brings it to life.
bool Session::Impl::ReadCreate(BitReader& packet) {
    const NetworkId id = packet.VarUInt();
    const TemplateId templateId{static_cast<int32_t>(packet.VarUInt())};
    const auto stateTypeId = static_cast<NetTypeId>(packet.VarUInt());
    auto token = self.tokens.Read(packet);
    const NetFactory* stateType = self.registry.Find(stateTypeId);
    // Zero stands for no entity, and an id is not used twice, even when its copy has already ended
    // here.
    if (packet.Failed() || id == 0 || byId.contains(id) || endedHere.contains(id) || !stateType ||
        stateType->Kind() != NetKind::State)
        return false;
    Vec3 position;
    Quat rotation;
    // Placement is in the message only if the layout says so; otherwise the copy starts from the
    // default position and rotation until other data moves it.
    if (stateType->Layout().sendsCreationPlacement) {
        PropertySettings whole;
        PropertyValue read;
        whole.kind = PropertyKind::Transform;
        if (!ReadValue(packet, whole, read))
            return false;
        position = std::get<TransformValue>(read).position;
        rotation = std::get<TransformValue>(read).rotation;
    }
    packet.Align();
    SceneObject* object = nullptr;
    try {
        object = &self.templatePool->Instantiate(templateId, position, rotation);
    } catch (const std::exception& error) {
        self.log.Warn(fmt::format("The host's entity {} could not be made: {}", id, error.what()));
        return false;
    }
    auto* entity = object->Find<NetEntity>();
    // The template must carry the same state type that the host named, or later property indexes
    // would point at the wrong members.
    if (!entity || entity->stateType != stateType) {
        self.templatePool->Destroy(*object);
        return false;
    }
    entity->session = &self;
    entity->id = id;
    entity->templateId = templateId;
    entity->attachToken = std::move(token);
    entity->state = stateType->Create();
    entity->state->Properties().entity = *entity;
    entity->state->Properties().session = &self;
    entity->track = std::make_unique<NetEntity::Track>();
    // The entity goes on both lists before Initialized is told, so behaviours can already find it,
    // its state and its session.
    entities.emplace_back(*entity);
    byId[id] = *entity;
    TellBehaviours(*entity, [](EntityBehaviour& behaviour) { behaviour.Initialized(); });
    return true;
}

// Stores the changed properties, each sent as an index and a value. The index is read against the
// layout's count, so one outside it fails the packet.
bool Session::Impl::ReadState(BitReader& packet) {
    const NetworkId id = packet.VarUInt();
    NetEntity* entity = self.FindEntity(id);
    if (!entity && IsPassedOver(id, packet))
        return true;
    if (!entity || packet.Failed())
        return false;
    PropertyStore& store = entity->State().Properties();
    const TypeLayout& layout = store.Layout();
    const uint32_t count = packet.Bits(statePropertyCountWidth);
    for (uint32_t read = 0; read < count; ++read) {
        const auto index = static_cast<int>(packet.Index(layout.IndexWidth(), static_cast<uint32_t>(layout.Count())));
        if (packet.Failed())
            return false;
        const PropertySettings& settings = layout.properties[static_cast<size_t>(index)].settings;
        PropertyValue value;
        if (!ReadValue(packet, settings, value))
            return false;
        if (settings.kind == PropertyKind::Trigger) {
            // A trigger travels as a running count, and the difference tells how often to fire.
            // From 5 to 7 fires twice; from 5 to 12 fires 4 times, the most for one update. The
            // new count is stored first, so handlers see it and the skipped raises do not fire
            // later.
            const uint32_t before = std::get<TriggerCount>(store.Value(index)).raises;
            store.Store(index, value);
            // Copies that are still being made take the count without firing what went before them.
            if (entity->isAttached)
                for (uint32_t fire = before; fire < std::get<TriggerCount>(value).raises && fire < before + 4; ++fire)
                    static_cast<const Trigger&>(layout.properties[static_cast<size_t>(index)].member(entity->State()))
                        .Fire();
        } else {
            store.Store(index, std::move(value));
        }
    }
    packet.Align();
    return !packet.Failed();
}

bool Session::Impl::ReadAttach(BitReader& packet) {
    const NetworkId id = packet.VarUInt();
    NetEntity* entity = self.FindEntity(id);
    if (!entity && IsPassedOver(id, packet))
        return true;
    const bool isYours = packet.Bool();
    packet.Align();
    // Attaching happens once; a second message for the same copy is an error.
    if (!entity || packet.Failed() || entity->isAttached)
        return false;
    // Behaviours are attached first, then told of control, and EntityReceived comes last, when the
    // listeners can rely on both.
    Attach(*entity);
    if (isYours) {
        entity->hasControl = true;
        TellBehaviours(*entity, [](EntityBehaviour& behaviour) { behaviour.ControlGained(); });
        Tell([&](GlobalListener& listener) { listener.ControlOfEntityGained(*entity); });
    }
    Tell([&](GlobalListener& listener) { listener.EntityReceived(*entity); });
    return true;
}

// Serves both sides: from is the guest on a host, and null on a guest, where the sender is the
// host.
bool Session::Impl::ReadEvent(BitReader& packet, Peer* from) {
    const NetFactory* type = self.registry.Find(static_cast<NetTypeId>(packet.VarUInt()));
    const uint8_t targetCode = packet.UInt8();
    const bool isReliable = packet.Bool();
    if (packet.Failed() || !type || type->Kind() != NetKind::Event || !IsKnownTargets(targetCode))
        return false;
    const auto targets = static_cast<EventTargets>(targetCode);
    // The lowest bit of the code parts the targets: an even code such as 4 is global, an odd one
    // belongs to an entity, whose id follows.
    const bool isGlobal = (targetCode & 1) == 0;
    NetworkId entityId = 0;
    if (!isGlobal)
        entityId = packet.VarUInt();
    // A guest learns whether the host raised it or passed on a guest's.
    const bool isFromHost = from ? false : packet.Bool();

    std::unique_ptr<NetObject> instance = type->Create();
    auto& event = static_cast<NetEvent&>(*instance);
    PropertyStore& store = event.Properties();
    store.session = &self;
    for (int index = 0; index < store.Layout().Count(); ++index) {
        PropertyValue value;
        if (!ReadValue(packet, store.Layout().properties[static_cast<size_t>(index)].settings, value)) {
            type->Return(std::move(instance));
            return false;
        }
        store.Store(index, std::move(value));
    }
    packet.Align();
    (void)store.TakeChanged();
    // Looked up after the values are read, so a malformed event is refused even if its entity is
    // gone.
    NetEntity* entity = isGlobal ? nullptr : self.FindEntity(entityId);

    // The raise rules again, against the real sender: only the host may raise what only the host may.
    const TypeLayout& layout = type->Layout();
    const Raiser raiser = isGlobal ? layout.globalRaiser : layout.entityRaiser;
    bool isAllowed = true;
    // A guest may not raise what is kept for host or owner, and a controller's event must come
    // from the entity's controller. If the entity is unknown, the event passes here and is thrown
    // away below, since the guest could not have known.
    if (from)
        isAllowed = raiser != Raiser::Host && raiser != Raiser::Owner &&
                    (raiser != Raiser::Controller || !entity || entity->Controller() == from->connection.get());
    else
        isAllowed = (raiser != Raiser::Host && raiser != Raiser::Owner) || isFromHost;
    // An event meant for its raiser alone has no reason to travel, so one from a guest is refused.
    if (!isAllowed || (from && targets == EventTargets::GlobalOnlySelf) ||
        (from && targets == EventTargets::OnlySelf)) {
        self.log.Warn(fmt::format("{} was raised by a peer that may not raise it", type->Name()));
        type->Return(std::move(instance));
        return false;
    }
    if (!isGlobal && (!entity || !entity->isAttached)) {
        type->Return(std::move(instance)); // Gone meanwhile.
        return true;
    }
    event.session = &self;
    event.targets = targets;
    event.reliability = isReliable ? Reliability::ReliableOrdered : Reliability::Unreliable;
    event.entity = entity;
    event.isFromSelf = false;
    // Taken from the connection and not from the message. On a guest this is the host, even for an
    // event that another guest raised.
    event.raisedBy = from ? from->connection.get() : server.get();
    if (from) {
        // The other peers are served first, because the event is given back below if it is not
        // meant for the host.
        RouteFromHost(event, from);
        // A guest's event for one connection counts as meant for the host, the peer at the other
        // end of its own.
        const bool isHere = Reaches(targets, true, false, entity && entity->HasControl(),
                                    targets == EventTargets::GlobalOnlyConnection);
        if (!isHere) {
            type->Return(std::move(instance));
            return true;
        }
    }
    due.push_back(std::move(instance));
    return true;
}

void Session::Impl::DropGuest(PeerId peerId, std::string_view reason, bool tellTransport) {
    const auto found = peers.find(peerId);
    if (found == peers.end())
        return;
    // The connection is moved out before the peer is erased, so that it lives until the listeners
    // have heard Disconnected, while the guest is already off the lists.
    std::unique_ptr<Connection> connection = std::move(found->second.connection);
    const bool wasAccepted = connection->isAccepted;
    peers.erase(found);
    std::erase(order, peerId);
    if (tellTransport && transport)
        transport->Drop(peerId);
    self.log.Info(fmt::format("{} is gone: {}", connection->Path(), reason));
    // The guest's entities stay, without a controller, and its waiting commands are not run.
    for (const Handle<NetEntity>& held : entities)
        if (NetEntity* entity = held.Get(); entity && entity->controller == Handle<Connection>(*connection)) {
            entity->controller = nullptr;
            entity->isControlledByGuest = false;
            entity->commands.clear();
        }
    // A guest that was not accepted was not announced by Connected, so its leaving is not
    // announced either.
    if (wasAccepted)
        Tell([&](GlobalListener& listener) { listener.Disconnected(*connection); });
}

void Session::Impl::LoseHost(std::string_view reason) {
    // Once a shutdown is under way, losing the host is no news and must not start another.
    if (self.isShuttingDown)
        return;
    self.log.Info(fmt::format("The connection to the host ended: {}", reason));
    const std::string why(reason);
    const uint64_t session = generation;
    // Without server the host had not welcomed this guest, so the attempt failed; otherwise a
    // standing connection ended.
    if (server) {
        Connection& host = *server;
        Tell([&](GlobalListener& listener) { listener.Disconnected(host); });
    } else {
        Tell([&](GlobalListener& listener) { listener.ConnectFailed(why); });
    }
    if (session == generation)
        self.Shutdown();
}

void Session::Impl::CheckSilence() {
    const double now = Now();
    if (self.role == SessionRole::Host) {
        // Ids are collected first, because DropGuest erases from peers and would break the loop
        // over it.
        std::vector<PeerId> silent, refused;
        for (const auto& [id, peer] : peers) {
            if (peer.dropAt >= 0 && now >= peer.dropAt)
                refused.push_back(id);
            else if (now - peer.connection->lastHeard > silenceLimit)
                silent.push_back(id);
        }
        for (const PeerId id : refused)
            DropGuest(id, "refused", true);
        for (const PeerId id : silent)
            DropGuest(id, "silent for too long", true);
    } else if (self.role == SessionRole::Client && isInRoom && now - serverHeard > silenceLimit) {
        LoseHost("the host was silent for too long");
    }
}

void Session::Impl::DeliverEvents() {
    while (!due.empty()) {
        // Taken off the queue before it is dispatched, since a handler may queue more. Those are
        // delivered in this same run, after the ones already waiting.
        std::unique_ptr<NetObject> instance = std::move(due.front());
        due.pop_front();
        auto& event = static_cast<NetEvent&>(*instance);
        const NetFactory& type = event.Factory();
        if (event.IsGlobal()) {
            // A global event goes to the listeners and any other to the components of its entity.
            // If that entity ended while the event waited, the event is dropped and just given
            // back to its type.
            Tell([&](GlobalListener& listener) { type.Dispatch(event, listener); });
        } else if (NetEntity* entity = event.entity.Get()) {
            for (Component* component : entity->Object().FindAll<Component>())
                Guarded(component, [&] { type.Dispatch(event, *component); });
        }
        type.Return(std::move(instance));
    }
}
