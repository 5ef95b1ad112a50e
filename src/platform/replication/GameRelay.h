#pragma once

#include "platform/relay/RelayConnector.h"

// The game's way to its relay, a system of the engine: one connector, built from the settings "relay",
// "relayApplicationId" and "relayPort", so that the relay this game may run stops when the game ends. The game's
// session opens the transport of each room that it hosts or joins here.
class GameRelay {
public:
    // Throws DataError for settings that cannot be read.
    GameRelay();

    // A transport that is connecting to the relay.
    std::unique_ptr<Transport> Open() { return connector.Open(); }
    bool RunsRelay() const { return connector.RunsRelay(); }

private:
    RelayConnector connector;
};
