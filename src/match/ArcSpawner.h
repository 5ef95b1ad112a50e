#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <string>
#include <vector>

// Throws pickups in arcs from its object to landing points, as a wreck spills its swimmers.
class ArcSpawner : public Component {
public:
    Template pickupTemplate;
    int spawnAmount = 3;
    float flightTime = 0.6f; // Seconds in the air.

    // One pickup for each point, taking the id of the same index; each registers itself once it has its id.
    void SpawnPickups(const std::vector<Vec3>& points, const std::vector<std::string>& ids);
};
