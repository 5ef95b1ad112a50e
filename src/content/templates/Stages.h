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

// Only the newest stage is kept. Throws std::out_of_range for None, and waits for a stage that is being prepared.
Template Of(StageType stage);

// Begins to make a stage, its land on a thread of its own, unless it is the newest already. One is made at a time:
// while another is being made, this one follows it, unless a later call names another still.
void Prepare(StageType stage);
// Whether Of would give the stage without making or waiting for it. With `waits`, a stage that is being prepared, or
// follows the one that is, is waited for first.
bool IsReady(StageType stage, bool waits = false);

} // namespace Stages
