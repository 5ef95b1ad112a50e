#pragma once

#include "mordaxmode/run/StageType.h"
#include "platform/scene/Template.h"

#include <string>
#include <string_view>

// The stages of the run, each a whole scene in one object, built from its layout in data/stage_layouts.json: the
// water and the land that closes it, the navigation mesh over the open water, the light of its day or night, its
// scenery and static pickups, the swimmers and boats that stand in it at the start, and the `MapReferences` with
// its spawn points and the tutorial's trails, which start dark.
namespace Stages {

inline constexpr std::string_view scenePrefix = "MM_";

// "MM_" and the stage's name.
std::string SceneName(StageType stage);

// Made once and shared. Throws std::out_of_range for None.
Template Of(StageType stage);

} // namespace Stages
