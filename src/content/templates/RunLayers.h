#pragma once

#include "platform/physics/LayerTable.h"

// The physics layers of a Mordax-mode run. Colliders under one root never meet, so a pickup's hurt box, hitbox and
// body leave each other alone, as do the shark's controller and hitbox.
namespace RunLayers {
inline constexpr int land = 8;         // Shores, piers' footings and the walls of buildings.
inline constexpr int player = 9;       // The shark's controller, on its root.
inline constexpr int sharkHitBox = 10; // On the skin, reaching ahead of the controller.
inline constexpr int hurtBox = 11;     // A pickup's root trigger, larger than its body.
inline constexpr int hitBox = 12;      // A pickup's hitbox or a hunter's hull, on a child tagged "HitBox".
inline constexpr int water = 13;
inline constexpr int radar = 14; // Radars and swimmers' zones.
inline constexpr int solidBody = 15;
inline constexpr int bullet = 16;
inline constexpr int coin = 17;
inline constexpr int powerUp = 18;
inline constexpr int chest = 19;
inline constexpr int magnet = 20;
inline constexpr int sharkHurtBox = 21; // The shark's body, apart from its bite.

// What meets what: one touch gives one contact. The lunge's ray passes through the shark itself and through water,
// coins, power-ups, bullets and zones, so that the first thing it meets ahead is what the shark would bite.
LayerTable Table();
} // namespace RunLayers
