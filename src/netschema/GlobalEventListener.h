#pragma once

#include "netschema/NetEvents.h"
#include "platform/replication/GlobalListener.h"

// A base of the game's listeners: it hears every event of its kind through an empty handler, so a listener overrides
// only what it handles and ignores the rest. An override of one OnEvent hides the others from direct calls on the
// subclass, but the session reaches each through its listener interface.

// Hears the moments of the session and the global events.
class GlobalEventListener : public GlobalListener,
                            public IGameEndEventListener,
                            public ICreatePickUpEventListener,
                            public IServerPickedUpEventListener,
                            public IServerSharkSelectionListener,
                            public IServerGrowSharkEventListener,
                            public IServerDisablePlayerListener,
                            public ISendNicknameEventListener,
                            public ISpawnPickupOnCollisionListener,
                            public IMatchmaking_ClientIsLoadedListener,
                            public IMatchmaking_ServerBeganMatchListener,
                            public IMatchmaking_ServerLaunchedGameListener {
public:
    void OnEvent(GameEndEvent& event) override {}
    void OnEvent(CreatePickUpEvent& event) override {}
    void OnEvent(ServerPickedUpEvent& event) override {}
    void OnEvent(ServerSharkSelection& event) override {}
    void OnEvent(ServerGrowSharkEvent& event) override {}
    void OnEvent(ServerDisablePlayer& event) override {}
    void OnEvent(SendNicknameEvent& event) override {}
    void OnEvent(SpawnPickupOnCollision& event) override {}
    void OnEvent(Matchmaking_ClientIsLoaded& event) override {}
    void OnEvent(Matchmaking_ServerBeganMatch& event) override {}
    void OnEvent(Matchmaking_ServerLaunchedGame& event) override {}
};
