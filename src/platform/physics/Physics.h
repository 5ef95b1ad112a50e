#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// What the last physics step did, to show that whatever rests costs nothing.
struct PhysicsWork {
    int updates = 0;   // Colliders whose placement or shape was read again.
    int pairTests = 0; // Pairs that were tested for touching, by the step and by queries.
};

// Queries see triggers and solids alike, where they are at the time of the call. Without a mask they look at the
// layers that the table does not hide from rays. Equal results come in the colliders' order of creation.
namespace Physics {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

// Until a table is set, everything meets.
void SetLayerTable(const LayerTable& table);

PhysicsWork LastStepWork();

// The first hit. A ray skips the colliders that it starts in.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance = unlimited,
                              std::optional<LayerMask> layers = {});

// Everything that an unrotated box touches on its way, nearest first. What it starts in is hit at distance 0.
std::vector<RayHit> SweepBox(const Bounds& box, Vec3 direction, float maxDistance = unlimited,
                             std::optional<LayerMask> layers = {});

std::vector<Collider*> FindInSphere(Vec3 center, float radius, std::optional<LayerMask> layers = {});
std::vector<Collider*> FindInBox(const Bounds& box, Quat rotation = {}, std::optional<LayerMask> layers = {});

} // namespace Physics
