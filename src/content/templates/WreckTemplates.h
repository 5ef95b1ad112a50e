#pragma once

#include "platform/scene/Template.h"

#include <string_view>

// The wrecks that knocked-out boats leave, named as data/skins.json names them: "models/wrecks/" and the boat's
// look. Each holds the wreck of every stage, which the match picks from, and sinks out of sight in a few seconds.
namespace WreckTemplates {

inline constexpr std::string_view folder = "models/wrecks/";

// Empty for a path that no look draws. Each is made once and shared.
Template Named(std::string_view path);

} // namespace WreckTemplates
