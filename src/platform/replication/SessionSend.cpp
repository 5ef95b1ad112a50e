/*
 * Turns the session's state, events and queued items into transport messages at the end of a step.
 * Flush and WriteState compare the property versions of each entity with those a guest was last
 * given and append the differences to that guest's queue. RouteFromHost appends events to the same
 * queue, and SendItems packs it into reliable messages. Order is the shared rule: a queue leaves
 * front to back, so whatever depends on an entity has to be appended after the flush that creates
 * it. In a guest session one queue towards the host goes through the same packing.
 */
#include "platform/replication/SessionImpl.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

void Session::SendPhase() {
    // Done ahead of the running check, so that a session which has stopped still hands these
    // objects back to their factories.
    for (auto& unsent : impl->made)
        unsent->Factory().Return(std::move(unsent));
    impl->made.clear();
    if (!IsRunning() || !impl->transport)
        return;
    const double now = Engine::Exists() ? Time::RealNow() : 0;
    // One timer serves the whole session, so once a second has passed, each peer is pinged in the
    // same pass.
    const bool isPingDue = now - impl->lastPing >= 1;
    if (isPingDue)
        impl->lastPing = now;
    if (role == SessionRole::Host) {
        // Changed properties go with the snapshots rather than each tick: a turn value that eases every tick would
        // otherwise cost a reliable item a tick. What must come before an event, a removal or a scene flushes them.
        impl->FlushAll(tickCount % snapshotInterval == 0);
        for (const PeerId id : impl->order) {
            Impl::Peer& peer = impl->peers.at(id);
            // Items go first, so that what FlushAll has just queued reaches the transport ahead of
            // this peer's snapshot.
            impl->SendItems(id, peer.items);
            if (tickCount % snapshotInterval == 0)
                impl->SendSnapshots(peer);
            if (isPingDue)
                impl->SendUnreliable(id, Item::Ping, {});
        }
        impl->SendResults();
    } else if (impl->isInRoom) {
        impl->SendItems(hostPeer, impl->toServer);
        if (impl->server) {
            impl->SendCommands();
            if (isPingDue)
                impl->SendUnreliable(hostPeer, Item::Ping, {});
        }
    }
    // What this step wrote leaves now, rather than waiting for the next step's receive.
    impl->transport->Flush();
}

Session::Impl::Peer* Session::Impl::PeerOf(const Connection* connection) {
    if (!connection)
        return nullptr;
    // Matching the id is not enough: the peer must hold this very connection object. An old
    // connection whose id now belongs to another one gets null.
    const auto found = peers.find(connection->Peer());
    return found != peers.end() && found->second.connection.get() == connection ? &found->second : nullptr;
}

void Session::Impl::FlushAll(bool withChanges) {
    for (const PeerId id : order)
        Flush(peers.at(id), withChanges);
}

// Brings the guest up to date, in the order of creation: new entities whole (made, their state, attached), then
// what changed in the others. Called before anything else joins the stream, so that it never overtakes state.
void Session::Impl::Flush(Peer& peer, bool withChanges) {
    // With changes not wanted, the pass is skipped unless some attached entity is new to this
    // guest. A single new one runs the whole loop, which then writes the changes of older entities
    // too.
    if (!withChanges && std::ranges::none_of(entities, [&](const Handle<NetEntity>& held) {
            const NetEntity* entity = held.Get();
            return entity && entity->isAttached && !peer.had.contains(entity->id);
        }))
        return;
    for (const Handle<NetEntity>& held : entities) {
        NetEntity* entity = held.Get();
        if (!entity || !entity->isAttached)
            continue;
        const bool isControlled = entity->controller == Handle<Connection>(*peer.connection);
        if (peer.had.contains(entity->id)) {
            WriteState(peer, *entity, isControlled);
            continue;
        }
        const PropertyStore& store = entity->State().Properties();
        // Starting each property at version 0 makes the WriteState below send those whose version
        // has moved on from 0 and leave out the rest.
        peer.had[entity->id] = std::vector<uint32_t>(static_cast<size_t>(store.Layout().Count()), 0);
        BitWriter create;
        create.VarUInt(entity->id);
        create.VarUInt(static_cast<uint32_t>(entity->templateId.value));
        create.VarUInt(static_cast<uint32_t>(entity->stateType->TypeId()));
        self.tokens.Write(create, entity->attachToken.get());
        if (store.Layout().sendsCreationPlacement) {
            PropertySettings whole;
            whole.kind = PropertyKind::Transform;
            WriteValue(create, whole,
                       TransformValue{entity->Object().LocalPosition(), entity->Object().LocalRotation()});
        }
        create.Align();
        std::vector<uint8_t> item;
        AppendItem(item, Item::Create, create.Data());
        peer.items.push_back(std::move(item));
        // State is queued between Create and Attach, so the values precede the attach item in the
        // stream.
        WriteState(peer, *entity, isControlled);
        BitWriter attach;
        attach.VarUInt(entity->id);
        attach.Bool(isControlled);
        attach.Align();
        item.clear();
        AppendItem(item, Item::Attach, attach.Data());
        peer.items.push_back(std::move(item));
    }
}

// Queues what differs from the versions in had. A property held back by the filter keeps its old
// entry there, so when control of the entity changes hands it can become due without changing
// again.
void Session::Impl::WriteState(Peer& peer, NetEntity& entity, bool isControlled) {
    const PropertyStore& store = entity.State().Properties();
    const TypeLayout& layout = store.Layout();
    std::vector<uint32_t>& had = peer.had.at(entity.id);
    const uint32_t allowed = isControlled ? Filter::toController : Filter::toOthers;
    std::vector<int> due;
    for (int index = 0; index < layout.Count(); ++index) {
        const PropertySettings& settings = layout.properties[static_cast<size_t>(index)].settings;
        if (store.Version(index) != had[static_cast<size_t>(index)] && (settings.filter & allowed) &&
            settings.kind != PropertyKind::Transform && !settings.streamed)
            due.push_back(index);
    }
    // In packets of at most 16 properties and 512 bits; one larger than that goes alone.
    for (size_t at = 0; at < due.size();) {
        // Choose the batch before writing, because its count precedes the properties. With 20
        // small properties due, the first packet takes 16 and the second 4; at 500 bits, a
        // property of 20 more would make 520 and waits for the next packet.
        size_t end = at;
        int bits = 0;
        while (end < due.size() && end - at < static_cast<size_t>(maxStatePropertiesPerPacket)) {
            const int index = due[end];
            const int size = layout.IndexWidth() +
                             ValueBits(layout.properties[static_cast<size_t>(index)].settings, store.Value(index));
            // The first property is exempt from the bit limit. Otherwise an oversized one would
            // leave end equal to at, and the outer loop would never advance.
            if (end > at && bits + size > maxStateBitsPerPacket)
                break;
            bits += size;
            ++end;
        }
        BitWriter payload;
        payload.VarUInt(entity.id);
        payload.Bits(static_cast<uint32_t>(end - at), statePropertyCountWidth);
        for (size_t next = at; next < end; ++next) {
            const int index = due[next];
            payload.Bits(static_cast<uint32_t>(index), layout.IndexWidth());
            WriteValue(payload, layout.properties[static_cast<size_t>(index)].settings, store.Value(index));
            // The version counts as held as soon as it is queued; no acknowledgement is awaited,
            // as these items travel by reliable delivery.
            had[static_cast<size_t>(index)] = store.Version(index);
        }
        payload.Align();
        std::vector<uint8_t> item;
        AppendItem(item, Item::State, payload.Data());
        peer.items.push_back(std::move(item));
        at = end;
    }
}

// The fields have no tags, so a reader must take them in this same order and know which are
// conditional: the entity id is absent for global events, and the origin flag is written just by
// the server.
void Session::Impl::WriteEvent(BitWriter& packet, const NetEvent& event, bool isFromHost) const {
    packet.VarUInt(static_cast<uint32_t>(event.Factory().TypeId()));
    packet.UInt8(static_cast<uint8_t>(event.targets));
    packet.Bool(event.reliability != Reliability::Unreliable);
    if (!event.IsGlobal())
        packet.VarUInt(event.entity ? event.entity->NetId() : 0);
    if (self.IsServer())
        packet.Bool(isFromHost);
    const PropertyStore& store = event.Properties();
    for (int index = 0; index < store.Layout().Count(); ++index)
        WriteValue(packet, store.Layout().properties[static_cast<size_t>(index)].settings, store.Value(index));
    packet.Align();
}

// Passes an event on to the guests that its targets name, apart from the one that raised it.
void Session::Impl::RouteFromHost(NetEvent& event, const Peer* origin) {
    const NetEntity* entity = event.entity.Get();
    // The payload is the same for each guest, so it is written once. A null origin means that the
    // host raised the event, and then no guest is passed over below.
    BitWriter payload;
    WriteEvent(payload, event, origin == nullptr);
    for (const PeerId id : order) {
        Peer& peer = peers.at(id);
        if (&peer == origin)
            continue;
        const bool isController = entity && entity->controller == Handle<Connection>(*peer.connection);
        const bool isConnection = event.targetConnection == Handle<Connection>(*peer.connection);
        if (!Reaches(event.targets, false, false, isController, isConnection))
            continue;
        // Pending state has to enter the queue before the event, so that the guest knows the
        // entity and its values when the event arrives.
        Flush(peer);
        std::vector<uint8_t> item;
        AppendItem(item, Item::Event, payload.Data());
        peer.items.push_back(std::move(item));
    }
}

// Joins whole items into messages and never splits one. With a limit of 1200 and items of 500, 600
// and 300 bytes, the first two leave as 1100 and the third starts a new message. Without a
// transport the items stay queued.
void Session::Impl::SendItems(PeerId to, std::vector<std::vector<uint8_t>>& items) {
    if (items.empty() || !transport)
        return;
    const size_t limit = transport->MaxMessageSize();
    std::vector<uint8_t> message;
    for (const std::vector<uint8_t>& item : items) {
        if (item.size() > limit || item.size() > maxItemPayload + 4) {
            self.log.Error(fmt::format("A message of {} bytes is too large to send", item.size()));
            continue;
        }
        // Cannot hold for an empty message, since larger items were skipped above, so no empty
        // message is sent here.
        if (message.size() + item.size() > limit) {
            sent.Count(message);
            transport->Send(to, message, Delivery::Reliable);
            message.clear();
        }
        message.insert(message.end(), item.begin(), item.end());
    }
    if (!message.empty()) {
        sent.Count(message);
        transport->Send(to, message, Delivery::Reliable);
    }
    items.clear();
}

// Bypasses the item queue, so it has no fixed order relative to queued items. A message over the
// transport's limit is dropped without a log entry.
void Session::Impl::SendUnreliable(PeerId to, Item item, std::span<const uint8_t> payload) {
    std::vector<uint8_t> message;
    AppendItem(message, item, payload);
    if (transport && message.size() <= transport->MaxMessageSize()) {
        sent.Count(message);
        transport->Send(to, message, Delivery::Unreliable);
    }
}
