#include "mordaxmode/run/AiQeld.h"

#include "platform/math/Random.h"
#include "platform/navigation/Navigation.h"

namespace AiQeld {

// The navigation system keeps the box of the mesh that runs, so a stage loaded later never sees an earlier one's.
std::optional<Bounds> NavmeshBounds() {
    return Navigation::MeshBounds();
}

std::optional<Bounds> CalculateNavmeshBounds() {
    return NavmeshBounds();
}

std::optional<Vec3> GetValidPointInNavMesh(int tries) {
    const std::optional<Bounds> bounds = NavmeshBounds();
    if (!bounds)
        return std::nullopt;
    for (int i = 0; i < tries; ++i)
        if (auto point = Navigation::NearestPoint(RandomVector3InBounds(*bounds), sampleDistance))
            return point;
    return std::nullopt;
}

Vec3 RandomVector3InBounds(const Bounds& bounds) {
    const Vec3 min = bounds.Min(), max = bounds.Max();
    RandomSource& random = GameRandom();
    const float x = random.Float(min.x, max.x);
    const float y = random.Float(min.y, max.y);
    const float z = random.Float(min.z, max.z);
    return {x, y, z};
}

} // namespace AiQeld
