/*
 * Looks up avatars and the match state, and drops the registry's entries.
 */
#include "match/GameLogic.h"

#include "match/GameDataEventListener.h"
#include "match/PlayerBehavior.h"
#include "match/PlayerObject.h"
#include "match/pickups/PickUpID.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/SceneObject.h"

PlayerBehavior* GameLogic::FindPlayer(const SceneObject* object) {
    if (!object)
        return nullptr;
    // The keys are handles to non-const objects, so const is cast away for the lookup alone;
    // nothing is changed.
    const auto found = currentPlayers->find(Handle<SceneObject>(const_cast<SceneObject*>(object)));
    return found == currentPlayers->end() ? nullptr : found->second.Get();
}

PlayerBehavior* GameLogic::FindPlayer(const NetEntity* entity) {
    return entity ? FindPlayer(&entity->Object()) : nullptr;
}

GameState* GameLogic::MatchState() {
    const NetEntity* entity = gameData ? gameData->Object().Find<NetEntity>() : nullptr;
    // The state is read only from an attached entity, so callers must expect null early in a
    // match.
    return entity && entity->IsAttached() ? &entity->StateAs<GameState>() : nullptr;
}

void GameLogic::Clear() {
    currentPlayers->clear();
    gameData = nullptr;
    sceneRefs = nullptr;
    infoDisplays->clear();
    pickUpsInScene = std::map<std::string, Handle<PickUpID>>();
    PlayerObjectRegistry::Clear();
}
