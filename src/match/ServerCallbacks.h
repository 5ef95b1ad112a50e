#pragma once

#include "netschema/GlobalEventListener.h"
#include "platform/events/Event.h"

#include <string>

class NetEntity;

// The host's match driver: it seats the players and bots, runs the match's rules and announces each decision by a
// global event, which reaches its own handlers too.
class ServerCallbacks : public GlobalEventListener {
public:
    Event<> GameFinished; // The match has ended here; the launcher shows Continue.

    // A wreck spills pickups at these landing points, written as "(x, y, z)" three times over.
    void HandleCollisionSpawner(NetEntity& defeated, const std::string& locations);
    // Knocks the avatar out; `eaten` by Mordax, or rammed and shot. It writes IsDisabled as it decides, before the
    // announcement goes out, so that a second contact in the same step finds the avatar out already.
    void HandleDisablePlayer(NetEntity& entity, bool eaten);
    // The avatar becomes Mordax at this size.
    void HandleSharkSelection(NetEntity& entity, float size);
    // Mordax grows to this size.
    void HandleSharkGrowth(NetEntity& entity, float size);
};
