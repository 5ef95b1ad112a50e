#pragma once

#include "netschema/NetEvents.h"
#include "platform/replication/EntityBehaviour.h"

// A base of the game's listeners: it hears every event of its kind through an empty handler, so a listener overrides
// only what it handles and ignores the rest. An override of one OnEvent hides the others from direct calls on the
// subclass, but the session reaches each through its listener interface.

// The handlers of the entity events, shared by both forms of EntityEventListener.
class EntityEventHandlers : public IGameEndEventListener,
                            public IGiveExperienceEventListener,
                            public ISendNicknameEventListener,
                            public IUpdateActionPointsListener,
                            public IBoostMordaxEventListener,
                            public IHeavyShotEventListener,
                            public IMatchmaking_ServerLaunchedGameListener {
public:
    void OnEvent(GameEndEvent& event) override {}
    void OnEvent(GiveExperienceEvent& event) override {}
    void OnEvent(SendNicknameEvent& event) override {}
    void OnEvent(UpdateActionPoints& event) override {}
    void OnEvent(BoostMordaxEvent& event) override {}
    void OnEvent(HeavyShotEvent& event) override {}
    void OnEvent(Matchmaking_ServerLaunchedGame& event) override {}
};

// The behaviour of a network entity, hearing the events about it; with a state type, State() gives the entity's
// state as that type: `class PlayerBehavior : public EntityEventListener<IPlayerState>`.
template <class TState = void>
class EntityEventListener : public EntityBehaviourOf<TState>, public EntityEventHandlers {};

template <>
class EntityEventListener<void> : public EntityBehaviour, public EntityEventHandlers {};
