#pragma once

#include "core/extensions/Motion.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <vector>

namespace Qeld {

// What a wave makes, and how many of it.
struct Spawnee {
    int totalEntitiesToSpawn = 0;
    // Makes one unit at a point. Code sets it before the wave starts; it is not part of the scene's data.
    std::function<SceneObject&(Motion::Point)> Strategy;
};

// Units made in turn at a rotation of places, a run at a time.
struct Wave {
    Spawnee spawn;
    std::vector<Handle<SceneObject>> locations; // Taken in turn, starting again after the last.
    float intervalInSeconds = 0;                // Game time between two units.
    float startDelay = 0;                       // Game time before each run.
    int repeatCount = 0;                        // Runs after the first.
};

} // namespace Qeld
