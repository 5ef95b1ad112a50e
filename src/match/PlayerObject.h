#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Resettable.h"
#include "platform/math/Vec3.h"

#include <memory>
#include <vector>

class Connection;
class NetEntity;
class Session;
struct PlayerLoadoutToken;

// The host's record of one seat: the guest's connection (none for the host and for bots) and the avatar made for it.
class PlayerObject {
public:
    Handle<NetEntity> character; // Missing until spawned.
    Handle<Connection> connection;
    Vec3 startPos; // Nothing reads it; the seat's spawn point lives on the avatar.

    bool IsServer() const { return !connection; }
    bool IsClient() const { return static_cast<bool>(connection); }

    // Makes the avatar unless it still has one, and gives control to whoever steers it: the host its own, a guest
    // its own, and nobody a bot, whose object's name then ends in "_Bot".
    void Spawn(Vec3 pos, bool isBot, const PlayerLoadoutToken& skinToken);
    // The same in a session other than the game's own.
    void Spawn(Session& session, Vec3 pos, bool isBot, const PlayerLoadoutToken& skinToken);
};

// The host's records of the humans of a match. A guest's connection also carries its record, which is how a leaving
// guest is found. Bots have records that it does not hold.
class PlayerObjectRegistry {
public:
    static std::shared_ptr<PlayerObject> CreateServerPlayer();
    static std::shared_ptr<PlayerObject> CreateClientPlayer(Connection& connection);
    // The first record without a connection; null when there is none.
    static std::shared_ptr<PlayerObject> ServerPlayer();
    // The record that the connection carries; without a connection, the host's.
    static std::shared_ptr<PlayerObject> GetPlayer(Connection* connection);
    static const std::vector<std::shared_ptr<PlayerObject>>& AllPlayers() { return players; }
    // At the end of a match, so that the next starts empty.
    static void Clear() { players->clear(); }

private:
    static inline Resettable<std::vector<std::shared_ptr<PlayerObject>>> players;
};
