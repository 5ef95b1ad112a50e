/*
 * Moves control of one entity between the host and its guests, and holds the commands that its
 * controller queues. On the host control takes two forms: hasControl when it steers the entity
 * itself, and the controller handle when a guest does. TakeControl and AssignControl both go
 * through RevokeControl, which clears either form and the queued commands before the new one is
 * set. A command instance passes from the session to this queue and ends in its factory's pool.
 */
#include "platform/replication/NetEntity.h"

#include "platform/replication/EntityBehaviour.h"
#include "platform/replication/SessionImpl.h"
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

NetEntity::NetEntity() = default;
NetEntity::~NetEntity() = default;

NetState& NetEntity::State() const {
    if (!state)
        throw NetError(fmt::format("{} has no state until a session makes it", Object().name));
    return static_cast<NetState&>(*state);
}

bool NetEntity::IsControlled() const {
    return hasControl || (isOwner && controller);
}

void NetEntity::TakeControl() {
    if (!isOwner || !isAttached)
        throw NetError("only the host can take control of its entity");
    if (hasControl)
        return;
    // hasControl is still false here, so this takes the entity from a guest, if one has it,
    // without sending the host's listeners a ControlLost.
    RevokeControl();
    hasControl = true;
    session->impl->TellBehaviours(*this, [](EntityBehaviour& behaviour) { behaviour.ControlGained(); });
    session->impl->Tell([&](GlobalListener& listener) { listener.ControlOfEntityGained(*this); });
}

namespace {

void TellGuest(Session::Impl::Peer& peer, NetworkId id, bool gained) {
    BitWriter payload;
    payload.VarUInt(id);
    payload.Bool(gained);
    payload.Align();
    std::vector<uint8_t> item;
    AppendItem(item, Item::Control, payload.Data());
    peer.items.push_back(std::move(item));
}

} // namespace

void NetEntity::AssignControl(Connection& connection) {
    if (!isOwner || !isAttached)
        throw NetError("only the host can give control of its entity");
    Session::Impl::Peer* peer = session->impl->PeerOf(&connection);
    if (!peer)
        throw NetError(fmt::format("{} is not a guest of this session", connection.Path()));
    // Going on for the same guest would tell it of a loss and a gain and drop its queued commands.
    if (controller == Handle<Connection>(connection))
        return;
    RevokeControl();
    controller = connection;
    isControlledByGuest = true;
    commandCredit = 0;
    // Read before Flush, so it says whether the guest had the entity before this call. If it did
    // not, no Control item is queued here.
    const bool knew = peer->had.contains(id);
    session->impl->Flush(*peer);
    if (knew)
        TellGuest(*peer, id, true);
}

void NetEntity::RevokeControl() {
    if (!isOwner)
        throw NetError("only the host can take control away");
    if (hasControl) {
        // Cleared before the listeners run, so one that asks HasControl gets false.
        hasControl = false;
        session->impl->TellBehaviours(*this, [](EntityBehaviour& behaviour) { behaviour.ControlLost(); });
        session->impl->Tell([&](GlobalListener& listener) { listener.ControlOfEntityLost(*this); });
    }
    if (Session::Impl::Peer* peer = session ? session->impl->PeerOf(controller.Get()) : nullptr) {
        session->impl->Flush(*peer);
        TellGuest(*peer, id, false);
    }
    controller = nullptr;
    isControlledByGuest = false;
    // Return moves each pointer out and leaves an empty slot behind, so the clear has to follow.
    for (auto& command : commands)
        command->Factory().Return(std::move(command));
    commands.clear();
}

void NetEntity::QueueInput(NetCommand& command) {
    auto& made = session ? session->impl->made : throw NetError("a command needs a session");
    // Matched by address. The instance leaves the session's list below, so queueing the same
    // command again finds nothing and throws.
    const auto found = std::ranges::find_if(made, [&](const auto& instance) { return instance.get() == &command; });
    if (found == made.end())
        throw NetError("a command can be queued once, on the session that made it");
    std::unique_ptr<NetObject> instance = std::move(*found);
    made.erase(found);
    if (!isAttached || !hasControl) {
        session->log.Error(fmt::format("Only the controller of {} can queue its input", ToString()));
        // Ownership has already been taken, so a refused command goes back to its pool and the
        // caller must not use it again.
        instance->Factory().Return(std::move(instance));
        return;
    }
    command.sequence = nextSequence++;
    command.isFirstExecution = true;
    session->impl->TellBehaviours(*this, [&](EntityBehaviour& behaviour) { behaviour.ExecuteCommand(command, false); });
    if (isOwner) {
        instance->Factory().Return(std::move(instance)); // The host runs its own once.
        return;
    }
    commands.push_back(std::move(instance));
    // At most 64 commands wait. If 1 to 64 are queued, adding 65 returns 1 to its pool and leaves
    // 2 to 65.
    while (commands.size() > 64) {
        commands.front()->Factory().Return(std::move(commands.front()));
        commands.pop_front();
    }
}

std::string NetEntity::ToString() const {
    return fmt::format("[Entity {} {}]", id, Object().name);
}

void NetEntity::OnEnd() {
    if (session && isAttached)
        session->impl->Ended(*this);
    for (auto& command : commands)
        command->Factory().Return(std::move(command));
    commands.clear();
    if (lastResult)
        lastResult->Factory().Return(std::move(lastResult));
}

// Ended by the scene rather than by the session: the guests lose their copies too.
void Session::Impl::Ended(NetEntity& entity) {
    // A host queues a Destroy item for the peers that had the entity; a peer that does not own it
    // notes the id in endedHere instead.
    if (entity.isOwner && self.role == SessionRole::Host) {
        for (auto& [id, peer] : peers)
            if (peer.had.contains(entity.id)) {
                BitWriter payload;
                payload.VarUInt(entity.id);
                std::vector<uint8_t> item;
                AppendItem(item, Item::Destroy, payload.Data());
                peer.items.push_back(std::move(item));
            }
    } else if (!entity.isOwner) {
        endedHere.insert(entity.id);
    }
    Detach(entity);
    Forget(entity);
}
