#pragma once

#include "platform/replication/NetObject.h"
#include "platform/replication/ProtocolToken.h"
#include "platform/scene/Component.h"

#include <deque>

class Animator;
class NetFactory;
class Session;

// The network side of a scene object: its id, its state, who owns and controls it, and its commands. It sits on the
// root of every network template, which names its state type; the library fills in the rest when the copy is made.
class NetEntity final : public Component {
public:
    NetEntity();
    ~NetEntity() override;

    // The state type, chosen on the template.
    const NetFactory* stateType = nullptr;

    NetworkId NetId() const { return id; }
    NetState& State() const;
    template <class T>
    T& StateAs() const {
        return dynamic_cast<T&>(State());
    }
    Session* Owner() const { return session; }

    bool IsAttached() const { return isAttached; }
    // This peer created it: always the host.
    bool IsOwner() const { return isOwner; }
    // This peer steers it.
    bool HasControl() const { return hasControl; }
    // Some peer steers it; on a guest only its own entity counts.
    bool IsControlled() const;
    // Host: the guest that steers it; missing when the host does or nobody does.
    Connection* Controller() const { return controller.Get(); }
    // What the creation carried, such as a player's loadout; none if nothing did.
    ProtocolToken* AttachToken() const { return attachToken.get(); }

    // Host only; the controller hears of it.
    void TakeControl();
    void AssignControl(Connection& connection);
    void RevokeControl();

    // Controller: runs the command at once and sends it to the owner. The library takes the command.
    void QueueInput(NetCommand& command);

    // "[Entity 3 Player_1]"
    std::string ToString() const;

    void OnEnd() override;

private:
    friend class Session;

    struct Track; // How a copy's transform moves between the samples that reach it.

    Session* session = nullptr;
    NetworkId id = 0;
    std::unique_ptr<NetObject> state;
    std::shared_ptr<ProtocolToken> attachToken;
    TemplateId templateId;
    Handle<Connection> controller;
    bool isAttached = false, isOwner = false, hasControl = false, isControlledByGuest = false;

    // Controller: what it has run and not yet had confirmed. Owner: what has arrived and not yet run.
    std::deque<std::unique_ptr<NetObject>> commands;
    uint32_t nextSequence = 1, lastRun = 0, lastConfirmed = 0;
    // Owner: the newest command run for a guest, whose result goes back to it. Controller: the newest confirmed.
    std::unique_ptr<NetObject> lastResult;
    bool hasNewResult = false;
    double commandCredit = 0;
    std::unique_ptr<Track> track;
    Subscription animatorTriggers;
    // The animator that the state drives, once found: the first under the entity. Looked for again while missing,
    // since a skin may bring it after the entity attached.
    Handle<Animator> drivenAnimator;
};
