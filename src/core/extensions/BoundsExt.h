#pragma once

#include "core/extensions/SceneObjectExt.h"
#include "platform/math/Bounds.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

// Each With gives a changed copy and leaves its argument alone.
namespace Qeld::BoundsExt {

constexpr Bounds WithSize(Bounds box, Vec3 size) {
    return {box.center, size / 2};
}
constexpr Bounds WithMax(Bounds box, Vec3 max) {
    return Bounds::FromCorners(box.Min(), max);
}
constexpr Bounds WithMin(Bounds box, Vec3 min) {
    return Bounds::FromCorners(min, box.Max());
}
constexpr Bounds WithCenter(Bounds box, Vec3 center) {
    return {center, box.extents};
}
constexpr Bounds WithExtents(Bounds box, Vec3 extents) {
    return {box.center, extents};
}

// Within a sphere of half the length of the extents: for a flat box, that reaches past its faces.
inline Vec3 GetRandomPointInside(Bounds box, RandomSource& random = GameRandom()) {
    return box.center + random.InsideUnitSphere() * (box.extents.Length() * 0.5f);
}

// The component T of every collider that the box meets on its way up, once for each collider, in the order hit.
template <class T>
std::vector<T*> GetComponentInBounds(Bounds box) {
    std::vector<T*> found;
    for (const RayHit& hit : Physics::SweepBox(box, Vec3::up))
        if (T* component = hit.collider ? hit.collider->Object().template Find<T>() : nullptr)
            found.push_back(component);
    return found;
}

} // namespace Qeld::BoundsExt

namespace BoundsExt = Qeld::BoundsExt;
