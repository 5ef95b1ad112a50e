#pragma once

#include "platform/replication/NetEntity.h"
#include "platform/scene/SceneObject.h"

// The behaviour of a network entity, on the entity's object. The library calls it at the moments that the names give;
// all do nothing unless overridden.
class EntityBehaviour : public Component {
public:
    NetEntity& Entity() const { return Object().Get<NetEntity>(); }

    // When the state is made, before attach.
    virtual void Initialized() {}
    virtual void Attached() {}
    virtual void Detached() {}
    // Each network tick on the owner, and on the controlling peer, while the object is active.
    virtual void SimulateOwner() {}
    virtual void SimulateController() {}
    virtual void ControlGained() {}
    virtual void ControlLost() {}
    // On the owner, for a tick on which no command of the controller's was there to run.
    virtual void MissingCommand(NetCommand& previous) {}
    // On the controller and the owner. With `resetState` the controller must take the command's result as its state;
    // the commands that the owner has not confirmed yet follow, run again.
    virtual void ExecuteCommand(NetCommand& command, bool resetState) {}
};

// The same, with the entity's state seen as TState.
template <class TState>
class EntityBehaviourOf : public EntityBehaviour {
public:
    TState& State() const { return Entity().template StateAs<TState>(); }
};
