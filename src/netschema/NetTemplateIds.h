#pragma once

#include "platform/replication/NetIds.h"

// The network templates that the host spawns, by the id that travels with each creation. Written qualified
// (NetTemplateIds::Player) because the short names also belong to other classes.
namespace NetTemplateIds {
inline constexpr TemplateId BonusBoat{1};   // Carries a BonusBoatState.
inline constexpr TemplateId GameData{2};    // The match-data entity, carrying the GameState.
inline constexpr TemplateId Player{3};      // An avatar, carrying a PlayerState; spawned with a PlayerLoadoutToken.
inline constexpr TemplateId SharkTarget{4}; // The opening shark, carrying a SharkState.
} // namespace NetTemplateIds
