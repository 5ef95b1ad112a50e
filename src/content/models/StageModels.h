#pragma once

#include "content/models/MeshKit.h"

#include <span>
#include <string_view>

// What stands in the run's stages to be bitten: piers, huts, houses, towers and gates, and the raft. Each stands on
// y = 0 about its own origin with its front toward −z; a pier runs along z, its middle at the origin. Their faces
// carry their own colours, so they all wear the coast's material.
std::span<const std::string_view> StageModelNames();
bool IsStageModel(std::string_view name);
// Made once and shared; throws std::out_of_range for a name that no model has.
std::shared_ptr<Mesh> StageModel(std::string_view name);
