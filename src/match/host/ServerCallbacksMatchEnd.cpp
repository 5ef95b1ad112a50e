#include "core/io/Log.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/host/ServerCallbacks.h"

// The match state's owner has named the winner and told every entity; now every device hears that the match is over.
void ServerCallbacks::OnMatchDataFinished() {
    Log::Message("Called from dataevent listener callback");
    GameEndEvent::Create(Net()).Send();
}

void ServerCallbacks::OnEvent(GameEndEvent&) {
    if (Matchmaking* matchmaking = Service::GetMatchmaking())
        matchmaking->isPlaying = false;
    GameFinished.Invoke();
}
