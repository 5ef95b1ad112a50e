#pragma once

#include "platform/replication/NetFactory.h"
#include "platform/replication/Session.h"

// The hand-over of the schema to the replication library.
namespace NetSchemaRegistry {
// Registers the schema's 22 factories, always in the same order: the two groups, the command, the fifteen events
// by id, then the four states. The two command parts live only inside the command and are not registered.
void EnvironmentSetup(NetRegistry& registry);
void EnvironmentReset();
// The hooks that a session needs, the scene table's lookups among them; the game adds its listener classes.
NetEnvironment Environment(std::vector<GlobalListenerClass> listeners = {});
} // namespace NetSchemaRegistry

// The states' type keys, under their interfaces' names.
namespace StateSerializerTypeIds {
extern const TypeKey IGameState;
extern const TypeKey ISharkState;
extern const TypeKey IBonusBoatState;
extern const TypeKey IPlayerState;
} // namespace StateSerializerTypeIds
