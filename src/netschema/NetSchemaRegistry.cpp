/*
 * Hands the schema to the replication library: Environment bundles the registration, reset and
 * scene hooks with the game's listeners, and the setup hook fills the registry it is given.
 */
#include "netschema/NetSchemaRegistry.h"

#include "netschema/BonusBoatState.h"
#include "netschema/NetEvents.h"
#include "netschema/NetScenes.h"
#include "netschema/PlayerCommand.h"
#include "netschema/PlayerState.h"
#include "netschema/SharkState.h"

namespace {

// A comma fold runs strictly left to right, so the order of the type arguments is the order of
// registration.
template <class... Types>
void RegisterInOrder(NetRegistry& registry) {
    (registry.Register(TypeFactory<Types>::Instance()), ...);
}

} // namespace

// A place in this list is not a type id: GameEndEvent has the id 2 but comes fourth.
void NetSchemaRegistry::EnvironmentSetup(NetRegistry& registry) {
    // Every peer must register in this order.
    RegisterInOrder<PlayerInfo, SharkInfo, PlayerCommand, GameEndEvent, CreatePickUpEvent, ServerPickedUpEvent,
                    ServerSharkSelection, ServerGrowSharkEvent, ServerDisablePlayer, GiveExperienceEvent,
                    SendNicknameEvent, SpawnPickupOnCollision, UpdateActionPoints, BoostMordaxEvent, HeavyShotEvent,
                    Matchmaking_ClientIsLoaded, Matchmaking_ServerBeganMatch, Matchmaking_ServerLaunchedGame, GameState,
                    PlayerState, BonusBoatState, SharkState>(registry);
}

void NetSchemaRegistry::EnvironmentReset() {}

NetEnvironment NetSchemaRegistry::Environment(std::vector<GlobalListenerClass> listeners) {
    NetEnvironment environment;
    environment.setup = EnvironmentSetup;
    environment.reset = EnvironmentReset;
    // These lookups return an empty optional for an unknown scene, where the NetScenesInternal
    // ones throw.
    environment.sceneIndex = NetScenes::FindSceneIndex;
    environment.sceneName = NetScenes::FindSceneName;
    environment.listeners = std::move(listeners);
    return environment;
}

// Parsed from each state's own typeKey, so the two can not drift apart.
const TypeKey StateSerializerTypeIds::IGameState = TypeKey::FromHex(GameState::typeKey);
const TypeKey StateSerializerTypeIds::ISharkState = TypeKey::FromHex(SharkState::typeKey);
const TypeKey StateSerializerTypeIds::IBonusBoatState = TypeKey::FromHex(BonusBoatState::typeKey);
const TypeKey StateSerializerTypeIds::IPlayerState = TypeKey::FromHex(PlayerState::typeKey);
