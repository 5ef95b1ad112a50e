#pragma once

#include "platform/scene/Template.h"

#include <span>
#include <string>
#include <string_view>

// The levels that a networked match is played in: open water to `openWaterRadius`, then a round wall dressed as a
// coast, each in a dressing of its own. Every level carries its water, its light and the mood changer that the match
// finds by its tag. A level is named by its path, "levels/" and its dressing, as the match's game state lists them.
namespace Arenas {

inline constexpr std::string_view folder = "levels/";
// Nothing solid stands inside this, since bots do not steer around anything.
inline constexpr float openWaterRadius = 720;

// In the order that the game state's level index counts them.
std::span<const std::string> Paths();

// The level that a path names; empty for a path that names none. Each is made once and shared.
Template Named(std::string_view path);

} // namespace Arenas
