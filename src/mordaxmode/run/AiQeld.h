#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Vec3.h"

#include <optional>

// Random places on the stage's water, for the spawners and the hunters.
namespace AiQeld {

// How far from a random point of the mesh's box the nearest point of the mesh may lie.
constexpr float sampleDistance = 10;
// A stage's mesh fills most of its box, so a point is found within a few tries; past this many the search gives up.
constexpr int maxTries = 30;

// The box around the running navigation mesh, known as soon as a stage with one is in; nothing while none runs.
std::optional<Bounds> NavmeshBounds();
// Measures the running mesh now, so that the first spawn does not pay for it. The same as NavmeshBounds().
std::optional<Bounds> CalculateNavmeshBounds();

// A point of the mesh near a random point of its box. Nothing when no mesh runs or when `tries` points have found
// none; the caller then leaves out whatever it meant to put there, and may try again later.
std::optional<Vec3> GetValidPointInNavMesh(int tries = maxTries);

// Each axis drawn evenly between the box's sides, on the game's random source.
Vec3 RandomVector3InBounds(const Bounds& bounds);

} // namespace AiQeld
