#pragma once

#include "platform/backend/BackendTitle.h"

// Mordax's side of the backend: its server-side functions and the "TopScore" leaderboard, which follows the best
// score in each player's "StageRecords". `catalogue` names every product that may be granted.
BackendTitle GameBackendTitle(std::vector<CatalogueItem> catalogue, TextMap titleData = {});
