#pragma once

#include "platform/physics/LayerTable.h"

// The physics layers of a networked match. Colliders under one root never meet, so an avatar's hull, mouth and body
// leave each other alone.
namespace MatchLayers {
inline constexpr int wall = 8;
inline constexpr int avatar = 9; // The avatar's character controller.
inline constexpr int boatHull = 10;
inline constexpr int sharkMouth = 11;
inline constexpr int sharkBody = 12;
inline constexpr int water = 13;
inline constexpr int radar = 14;
inline constexpr int pickUp = 15;
inline constexpr int openingShark = 16;
inline constexpr int bonusBoat = 17;
inline constexpr int bonusBoatAvoidance = 18;
inline constexpr int projectile = 19;
inline constexpr int waypoint = 20;

// What meets what: one touch gives one contact.
LayerTable Table();
} // namespace MatchLayers
