#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

#include <array>

enum class GameMode;

// The eight seats of a match start, on a circle around the middle of the arena: close together in the modes with an
// opening shark to hunt, further apart in the others.
class RadialSpawning : public Component {
public:
    float mordaxModeRadius = 0;
    float hotPotatoRadius = 0;

    // Seat i stands at i × 45° from +z, turning toward +x; the component's own position plays no part.
    std::array<Vec3, 8> RadialSpawnLocations(GameMode mode) const;
};
