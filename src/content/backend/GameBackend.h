#pragma once

#include "platform/backend/BackendTitle.h"

// What the operator of a backend may switch on.
struct GameBackendOptions {
    // Lets "WritePlayerUserData" write into any player's user data, for the developer data tool. Otherwise it writes
    // only the caller's own.
    bool writesAnyPlayersData = false;
};

// Mordax's side of the backend: its server-side functions and the "TopScore" leaderboard, which follows the best
// score in each player's "StageRecords". `catalogue` names every product that may be granted.
BackendTitle GameBackendTitle(std::vector<CatalogueItem> catalogue, TextMap titleData = {},
                              GameBackendOptions options = {});
