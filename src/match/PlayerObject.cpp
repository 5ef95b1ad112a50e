/*
 * Gives each seat its avatar and its controller, and keeps the records by which a seat is found
 * again. A guest's record is held both by the registry and by its connection, so GetPlayer needs
 * no search for guests, while the host's is found by its lack of a connection.
 */
#include "match/PlayerObject.h"

#include "netschema/ConnectionTokens.h"
#include "netschema/NetTemplateIds.h"
#include "platform/replication/Connection.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/Session.h"
#include "platform/scene/SceneObject.h"

void PlayerObject::Spawn(Vec3 pos, bool isBot, const PlayerLoadoutToken& skinToken) {
    Spawn(Session::Main(), pos, isBot, skinToken);
}

void PlayerObject::Spawn(Session& session, Vec3 pos, bool isBot, const PlayerLoadoutToken& skinToken) {
    // A destroyed avatar reads as missing, so its seat gets a new one.
    if (!character)
        character = session.Instantiate(NetTemplateIds::Player, &skinToken, pos);
    // Bots are tested first because they have no connection either, and would otherwise come under
    // the host's control.
    if (isBot)
        character->Object().name += "_Bot";
    else if (!connection)
        character->TakeControl();
    else
        character->AssignControl(*connection);
}

std::shared_ptr<PlayerObject> PlayerObjectRegistry::CreateServerPlayer() {
    return players->emplace_back(std::make_shared<PlayerObject>());
}

std::shared_ptr<PlayerObject> PlayerObjectRegistry::CreateClientPlayer(Connection& connection) {
    auto player = std::make_shared<PlayerObject>();
    player->connection = connection;
    // The connection takes its share before the move below empties the local pointer.
    connection.userData = player;
    return players->emplace_back(std::move(player));
}

std::shared_ptr<PlayerObject> PlayerObjectRegistry::ServerPlayer() {
    for (const auto& player : *players)
        if (player->IsServer())
            return player;
    return nullptr;
}

std::shared_ptr<PlayerObject> PlayerObjectRegistry::GetPlayer(Connection* connection) {
    if (!connection)
        return ServerPlayer();
    // The pointer form of any_cast yields null, not an exception, when userData is empty or holds
    // another type.
    const auto* record = std::any_cast<std::shared_ptr<PlayerObject>>(&connection->userData);
    return record ? *record : nullptr;
}
