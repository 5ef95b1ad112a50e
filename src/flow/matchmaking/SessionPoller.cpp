/*
 * Starts the session as a client, registers the room token type and logs each room list that is
 * reported to it. Calls to the session go through Net.
 */
#include "flow/matchmaking/SessionPoller.h"

#include "core/io/Log.h"
#include "flow/matchmaking/Matchmaking.h"
#include "netschema/ConnectionTokens.h"
#include "platform/base/DateTime.h"
#include "platform/replication/Session.h"

#include <fmt/format.h>

// The listener's own session if it has one, otherwise the main session.
Session& SessionPoller::Net() const {
    return session ? *session : Session::Main();
}

void SessionPoller::OnStart() {
    Log::Message("Starting client");
    Net().StartClient();
}

void SessionPoller::NetworkStartBegin() {
    Log::Message("Registering token");
    Net().tokens.Register<RoomProtocolToken>();
}

void SessionPoller::SessionListUpdated(const std::vector<SessionInfo>& sessions) {
    Log::Message(fmt::format("Rooms available: {} at {}", sessions.size(), DateTime::UtcNow().ToString()));
    for (const SessionInfo& room : sessions) {
        if (!room.isFromRelay) {
            Log::Warning(fmt::format("{} is not a room of the relay", room.hostName));
            continue;
        }
        // Null both for a room with no token and for a token of another type. Such a room is still
        // logged, with an empty status.
        const auto* token = dynamic_cast<const RoomProtocolToken*>(room.token.get());
        Log::Message(fmt::format("Token null? - {}", token ? "False" : "True"));
        Log::Message(fmt::format("Room: {} / {} - Name: {} - Available: {}", room.connections, Matchmaking::MaxPlayers,
                                 room.hostName, token ? token->status : ""));
    }
}
