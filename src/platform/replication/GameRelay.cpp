/*
 * Builds the connector from settings, so the engine's Settings must be readable by then.
 */
#include "platform/replication/GameRelay.h"

#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"

GameRelay::GameRelay()
    : connector(Engine::Get<Settings>().Get("relay"), Engine::Get<Settings>().Get("relayApplicationId"),
                Engine::Get<Settings>().Get("relayPort")) {}
