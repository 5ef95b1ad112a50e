#pragma once

#include "platform/scene/Template.h"

#include <string_view>

// What a run shows as its threat rises: the edges of the screen pulse red with the alarm, harder at each level. The
// threat levels' data name them "run/alerts/Threat1" to "run/alerts/Threat5".
namespace ThreatAlerts {

inline constexpr std::string_view folder = "run/alerts/Threat";

// The alert of the level that the path ends in, or no template for a path that names none.
Template Named(std::string_view path);

} // namespace ThreatAlerts
