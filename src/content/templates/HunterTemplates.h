#pragma once

#include "platform/scene/Template.h"

#include <string_view>

// The run's hunter boats, their shots and the effects of their guns, named as data/pools.json names them:
// "run/hunters/FishingBoat", "run/hunters/PoliceBoat", "run/hunters/Battleship", "run/bullets/StraightShot",
// "run/bullets/HomingShot", "run/effects/Muzzle" and "run/effects/Hit".
namespace HunterTemplates {

inline constexpr std::string_view huntersFolder = "run/hunters/";
inline constexpr std::string_view bulletsFolder = "run/bullets/";

// The template that a name gives; empty for a name that is none of these. Each is made once for a game.
Template Named(std::string_view name);

} // namespace HunterTemplates
