#pragma once

#include "platform/scene/Template.h"

#include <memory>
#include <string_view>

struct SharkGrowthConfig;
struct SharkLook;
struct SkinsConfig;

// The shark of a Mordax-mode run and its skins. A run's skin is the match's shark model made about 5 long at size 1
// and carrying SkinReferences; the shark scales it by its level's size.
namespace RunSharkTemplates {

inline constexpr std::string_view skinFolder = "run/sharks/";
inline constexpr float skinLength = 5; // World units at size 1.

Template Skin(const SharkLook& look);
// The skin that a path of skinFolder names; empty for one that no look draws. Each is made once and shared.
Template Named(std::string_view path);
// The match's skins with each shark model swapped for the run's.
SkinsConfig Skins(const SkinsConfig& matchSkins);

// The run's shark, "run/shark": a Player tagged "Player" on a character controller, with its arrow, its bars and its
// level text. The manager places it and gives it its skin.
Template Shark(std::shared_ptr<const SkinsConfig> skins, std::shared_ptr<const SharkGrowthConfig> levels);

} // namespace RunSharkTemplates
