#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Template.h"

class Radar;

// The network entities of a match that the host spawns and every device copies: the game's state, the avatar, the
// opening shark and the bonus boat.
namespace MatchEntities {

// The offsets at which the detached parts follow their avatar, in world units.
inline constexpr Vec3 nameTagOffset{0, 2, -13};
inline constexpr Vec3 crownOffset{0, 10, 0};
inline constexpr float avatarRadius = 4; // The character controller that the wall stops.
inline constexpr float radarRadius = 11; // At the radar's local scale of 5, a reach of 55.
inline constexpr float radarScale = 5;

// The match's clock, boards and level.
Template GameData();
// A boat until it turns into Mordax. Its skins are put on by the host's set-up.
Template Avatar();
// The shark that circles until the first Mordax is made.
Template OpeningShark();
// The boat worth 200 that cruises the waypoint loop.
Template BonusBoat();

// The gun and sensor as every boat starts with them.
void DressRadar(Radar& radar);

// Lists the four with the network library. Called once at the game's start.
void Register();

} // namespace MatchEntities
