/*
 * Writes and reads the three messages that may be lost on the way: snapshots, commands and
 * results. Each writer has a reader that takes the same fields in the same order, so the two must
 * change together. A guest's queued commands go to the host's queue for the same entity, and a
 * result comes back under its sequence number to correct the guest. A reader returns false for
 * bytes that break the format, which costs the sender its connection, and true for late or
 * unneeded ones.
 */
#include "platform/replication/SessionImpl.h"

#include "platform/replication/EntityBehaviour.h"

// The unreliable half of a session, where only the newest counts: transforms and turn values from the host,
// commands from a guest, and results back.

namespace {

// Writer and reader both walk the layout with this test, so a property's presence bit falls in the
// same place on both sides.
bool IsSampled(const PropertySettings& settings) {
    return settings.kind == PropertyKind::Transform || settings.streamed;
}

} // namespace

void Session::Impl::SendSnapshots(Peer& peer) {
    BitWriter payload;
    int count = 0;
    // Closes a batch. The count stands before the entries but is known only at the end, so the
    // entries gather in a buffer of their own and the header is written ahead of them here.
    const auto send = [&] {
        if (count == 0)
            return;
        BitWriter message;
        message.VarUInt(self.tickCount);
        message.VarUInt(static_cast<uint32_t>(count));
        message.Bytes(payload.Data());
        SendUnreliable(peer.connection->Peer(), Item::Snapshot, message.Data());
        payload = BitWriter();
        count = 0;
    };
    for (const Handle<NetEntity>& held : entities) {
        NetEntity* entity = held.Get();
        // An entity that is not in had has not reached this guest yet, so its values would find no
        // copy there.
        if (!entity || !entity->isAttached || !peer.had.contains(entity->id))
            continue;
        const PropertyStore& store = entity->State().Properties();
        const bool isController = entity->controller == Handle<Connection>(*peer.connection);
        const uint32_t allowed = isController ? Filter::toController : Filter::toOthers;
        BitWriter values;
        bool hasAny = false;
        for (int index = 0; index < store.Layout().Count(); ++index) {
            const PropertySettings& settings = store.Layout().properties[static_cast<size_t>(index)].settings;
            if (!IsSampled(settings))
                continue;
            // The controller predicts its own entity's transform, and would pass it over.
            const bool isSent =
                (settings.filter & allowed) != 0 && !(isController && settings.kind == PropertyKind::Transform);
            // The bit goes out for an unsent property too, because the reader cannot work out what
            // was held back.
            values.Bool(isSent);
            if (isSent)
                WriteValue(values, settings, store.Value(index));
            hasAny = hasAny || isSent;
        }
        if (!hasAny)
            continue;
        // Padding to whole bytes lets the values be copied as a block behind their length.
        values.Align();
        // The batch is closed before an entity that would take it past half the largest message.
        // With a maximum of 1200, 500 bytes waiting and 90 more make 606, which is over 600, so
        // the 500 go first. An entity that is too big by itself still goes, in a batch of its own.
        if (payload.Data().size() + values.Data().size() + 16 > transport->MaxMessageSize() / 2)
            send();
        payload.VarUInt(entity->id);
        // The length lets a guest step over an entity that it does not have.
        payload.VarUInt(static_cast<uint32_t>(values.Data().size()));
        payload.Bytes(values.Data());
        ++count;
    }
    send();
}

// A snapshot may come late or twice. Its transforms can still fill a gap between samples, while
// streamed values are taken from a newer tick alone.
bool Session::Impl::ReadSnapshot(BitReader& packet) {
    const uint32_t tick = packet.VarUInt();
    const uint32_t count = packet.VarUInt();
    if (packet.Failed())
        return false;
    const bool isNewest = tick > newestTick;
    if (isNewest)
        newestTick = tick;
    // A negative shownTick means that showing has not begun. A first snapshot of tick 100 starts
    // it at 94; one of tick 3 gives -3, so the next snapshot sets it again.
    if (shownTick < 0)
        shownTick = tick - interpolationDelay;
    for (uint32_t read = 0; read < count; ++read) {
        NetEntity* entity = self.FindEntity(packet.VarUInt());
        // The block is taken before the entity is looked at, so that the packet stands at the next
        // entry even when this one is passed over.
        const std::vector<uint8_t> bytes = packet.Bytes(packet.VarUInt());
        if (packet.Failed())
            return false;
        // The reliable stream may not have made it yet, or it may be gone.
        if (!entity || !entity->state || !entity->track)
            continue;
        BitReader values(bytes);
        PropertyStore& store = entity->State().Properties();
        NetEntity::Track& track = *entity->track;
        // Settled once for the whole entity: newestStreamTick moves after the loop, or the first
        // streamed value would shut out the rest of the same tick.
        const bool isNewerStream = tick > track.newestStreamTick;
        for (int index = 0; index < store.Layout().Count(); ++index) {
            const PropertySettings& settings = store.Layout().properties[static_cast<size_t>(index)].settings;
            if (!IsSampled(settings) || !values.Bool())
                continue;
            PropertyValue value;
            if (!ReadValue(values, settings, value))
                return false;
            // The controller predicts its own entity, and takes no transform for it.
            if (settings.kind == PropertyKind::Transform) {
                if (entity->hasControl)
                    continue;
                // Samples stay sorted by tick, without duplicates. With 90, 93 and 99 held, a late
                // 96 goes in before 99 and the store keeps the value of 99; a second 93 is
                // dropped.
                const bool isLatest = track.samples.empty() || tick > track.samples.back().tick;
                auto at = std::ranges::find_if(track.samples, [&](const Sample& s) { return s.tick >= tick; });
                if (at != track.samples.end() && at->tick == tick)
                    continue;
                track.samples.insert(at, Sample{static_cast<double>(tick), std::get<TransformValue>(value)});
                while (track.samples.size() > 32)
                    track.samples.pop_front();
                if (isLatest)
                    store.Store(index, value);
            } else if (isNewerStream) {
                store.Store(index, std::move(value));
            }
        }
        values.Align();
        // Bytes left over or missing mean that the two sides do not agree on the layout.
        if (values.Failed() || !values.IsAtEnd())
            return false;
        if (isNewerStream)
            track.newestStreamTick = tick;
    }
    return true;
}

// The last result goes out on each call, new or not, so a later packet makes up for a lost one.
void Session::Impl::SendResults() {
    for (const Handle<NetEntity>& held : entities) {
        NetEntity* entity = held.Get();
        if (!entity || !entity->isControlledByGuest || !entity->lastResult)
            continue;
        const Peer* peer = PeerOf(entity->Controller());
        if (!peer)
            continue;
        const auto& command = static_cast<const NetCommand&>(*entity->lastResult);
        const PropertyStore& store = command.Properties();
        BitWriter payload;
        payload.VarUInt(entity->id);
        payload.VarUInt(static_cast<uint32_t>(command.Factory().TypeId()));
        payload.VarUInt(command.sequence);
        // No presence bits are needed: the type's layout tells the reader which properties are
        // results.
        for (int index = 0; index < store.Layout().Count(); ++index)
            if (store.Layout().properties[static_cast<size_t>(index)].isResult)
                WriteValue(payload, store.Layout().properties[static_cast<size_t>(index)].settings, store.Value(index));
        payload.Align();
        SendUnreliable(peer->connection->Peer(), Item::Result, payload.Data());
        entity->hasNewResult = false;
    }
}

bool Session::Impl::ReadResult(BitReader& packet) {
    NetEntity* entity = self.FindEntity(packet.VarUInt());
    const NetFactory* type = self.registry.Find(static_cast<NetTypeId>(packet.VarUInt()));
    const uint32_t sequence = packet.VarUInt();
    if (packet.Failed() || !type || type->Kind() != NetKind::Command)
        return false;
    // The values are read before the sequence is judged, so a malformed result is refused even if
    // it would have been ignored.
    std::vector<PropertyValue> result;
    for (const PropertyDescription& property : type->Layout().properties)
        if (property.isResult) {
            PropertyValue value;
            if (!ReadValue(packet, property.settings, value))
                return false;
            result.push_back(std::move(value));
        }
    packet.Align();
    // With lastConfirmed at 40 and nextSequence at 46, the sequences 41 to 45 are taken. 40 is a
    // repeat or late, and 46 has not been made here yet.
    if (!entity || !entity->hasControl || entity->isOwner || sequence <= entity->lastConfirmed ||
        sequence >= entity->nextSequence)
        return true;
    entity->lastConfirmed = sequence;
    Correct(*entity, sequence, result);
    return true;
}

void Session::Impl::SendCommands() {
    for (const Handle<NetEntity>& held : entities) {
        NetEntity* entity = held.Get();
        if (!entity || !entity->hasControl || entity->commands.empty())
            continue;
        // The newest few again each time, so that one lost packet loses nothing.
        const size_t count = std::min(entity->commands.size(), redundantCommands);
        // The type is written once, from the oldest command sent, and the reader makes all of them
        // of that type. With 10 queued, the 8 newest go, starting at the third.
        const auto& first = static_cast<const NetCommand&>(**(entity->commands.end() - static_cast<long>(count)));
        BitWriter payload;
        payload.VarUInt(entity->id);
        payload.VarUInt(static_cast<uint32_t>(first.Factory().TypeId()));
        payload.UInt8(static_cast<uint8_t>(count));
        // Oldest first, because the reader takes rising sequences and would throw away an older
        // command that followed a newer one.
        for (auto at = entity->commands.end() - static_cast<long>(count); at != entity->commands.end(); ++at) {
            const auto& command = static_cast<const NetCommand&>(**at);
            const PropertyStore& store = command.Properties();
            payload.VarUInt(command.sequence);
            for (int index = 0; index < store.Layout().Count(); ++index)
                if (!store.Layout().properties[static_cast<size_t>(index)].isResult)
                    WriteValue(payload, store.Layout().properties[static_cast<size_t>(index)].settings,
                               store.Value(index));
        }
        payload.Align();
        SendUnreliable(hostPeer, Item::Commands, payload.Data());
    }
}

bool Session::Impl::ReadCommands(BitReader& packet, Peer& from) {
    NetEntity* entity = self.FindEntity(packet.VarUInt());
    const NetFactory* type = self.registry.Find(static_cast<NetTypeId>(packet.VarUInt()));
    const uint8_t count = packet.UInt8();
    // This limit bounds the objects that one message can make the host create.
    if (packet.Failed() || !type || type->Kind() != NetKind::Command || count > 32)
        return false;
    // Commands count only from the entity's controller; others are read and thrown away.
    const bool counts = entity && entity->isAttached && entity->Controller() == from.connection.get();
    // The newest command known is the last one queued or, with an empty queue, the last one run.
    // If the queue ends at 12 and a message brings 8 to 14, just 13 and 14 are added.
    uint32_t newest = entity ? entity->lastRun : 0;
    if (counts && !entity->commands.empty())
        newest = static_cast<const NetCommand&>(*entity->commands.back()).sequence;
    for (uint8_t read = 0; read < count; ++read) {
        const uint32_t sequence = packet.VarUInt();
        std::unique_ptr<NetObject> instance = type->Create();
        auto& command = static_cast<NetCommand&>(*instance);
        command.Properties().session = &self;
        for (int index = 0; index < type->Layout().Count(); ++index) {
            const PropertyDescription& property = type->Layout().properties[static_cast<size_t>(index)];
            if (property.isResult)
                continue;
            PropertyValue value;
            // A number that is not finite runs as zero.
            if (!ReadValue(packet, property.settings, value, true)) {
                type->Return(std::move(instance));
                return false;
            }
            command.Properties().Store(index, std::move(value));
        }
        (void)command.Properties().TakeChanged();
        if (!counts || sequence <= newest) {
            type->Return(std::move(instance));
            continue;
        }
        command.sequence = sequence;
        newest = sequence;
        entity->commands.push_back(std::move(instance));
        // A guest that sends faster than its commands run loses the oldest. They do not come back
        // when sent again, since newest is already past them.
        while (entity->commands.size() > maxQueuedCommands) {
            entity->commands.front()->Factory().Return(std::move(entity->commands.front()));
            entity->commands.pop_front();
        }
    }
    packet.Align();
    return !packet.Failed();
}
