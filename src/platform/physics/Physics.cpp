/*
 * Answers questions about the colliders near a point, a box or a ray. Each query first brings the
 * physics world up to date, then narrows the colliders by layer and tests their shapes. Rays and
 * sweeps begin by looking for what already overlaps their start: a ray leaves those colliders out,
 * while a sweep reports them at distance 0. Distances come back from the library as fractions of
 * the way, and are scaled by the same reach that set its end.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

#include <set>

namespace {

// The library needs an end to every ray; nothing in a match lies this far off.
constexpr float farthest = 100'000;
// Shapes that are asked about must have some size, or the library gives not-a-number.
constexpr float smallest = 1e-3f;

// A shape put somewhere for one query.
struct Probe {
    // The object keeps only a plain pointer to the shape, so the probe owns both, and the shape is
    // declared first to outlive the object.
    Probe(std::unique_ptr<btConvexShape> made, Vec3 position, Quat rotation = {}) : shape(std::move(made)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(ToBullet(position, rotation));
    }

    Bounds Aabb() const {
        btVector3 min, max;
        shape->getAabb(object.getWorldTransform(), min, max);
        return Bounds::FromCorners(FromBullet(min), FromBullet(max));
    }

    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
};

// Half extents of (0, 2, infinity) become (0.001, 2, 100000). The library takes the margin off the
// inside of a box, so it has to stay below the smallest half extent: 0.0005 against 0.001.
std::unique_ptr<btConvexShape> BoxShape(Vec3 extents) {
    auto box = std::make_unique<btBoxShape>(ToBullet(Min(Max(extents, Vec3::one * smallest), Vec3::one * farthest)));
    box->setMargin(smallest / 2);
    return box;
}

// Colliders that moved since the last step only wait in a list; without Sync, a query would find
// them at their old places.
PhysicsWorld& SyncedWorld() {
    PhysicsWorld& world = Engine::Get<PhysicsWorld>();
    world.Sync();
    return world;
}

bool IsIn(LayerMask mask, const Collider& collider) {
    return (mask & MaskOf(collider.Layer())) != 0;
}

// Near gives the colliders in order of creation and the loop keeps that order. The mask goes first
// because it is cheaper than Test, which also counts towards the step's pair tests.
std::vector<Collider*> Overlapping(PhysicsWorld& world, Probe& probe, LayerMask mask) {
    std::vector<Collider*> found;
    for (Collider* collider : world.Near(probe.Aabb()))
        if (IsIn(mask, *collider) && world.Test(probe.object, *collider))
            found.push_back(collider);
    return found;
}

// Gathers the first touch with each object on the way.
struct EveryHit final : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        double fraction;
        Vec3 point, normal;
    };

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // One object can be reported several times, in any order. With fractions 0.6 and then 0.4,
        // the entry made for 0.6 is replaced by the one for 0.4.
        const auto [place, isNew] = hits.try_emplace(
            object, Hit{result.m_hitFraction, FromBullet(result.m_hitPointLocal), FromBullet(normal).Normalized()});
        if (!isNew && result.m_hitFraction < place->second.fraction)
            place->second = {result.m_hitFraction, FromBullet(result.m_hitPointLocal), FromBullet(normal).Normalized()};
        return m_closestHitFraction; // Keeps going past this hit.
    }

    std::map<const btCollisionObject*, Hit> hits;
};

// The second comparison settles equal distances, so that the result does not hang on the order in
// which the library reports its hits.
bool IsEarlier(const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
}

} // namespace

namespace Physics {

// Marks no collider as moved, so a contact between two resting colliders is judged by the new
// table only once one of them is touched.
void SetLayerTable(const LayerTable& table) {
    Engine::Get<PhysicsWorld>().table = table;
}

PhysicsWork LastStepWork() {
    return Engine::Get<PhysicsWorld>().lastStep;
}

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, std::optional<LayerMask> layers) {
    const Vec3 way = direction.Normalized();
    // Written as a negation so that a distance that is not a number is refused too.
    if (way == Vec3::zero || !(maxDistance > 0) || !origin.IsFinite())
        return {};
    PhysicsWorld& world = SyncedWorld();
    const LayerMask mask = layers.value_or(world.table.HitByRays());
    // An unlimited ray needs a finite end point, and a fraction of infinity would give no usable
    // distance.
    const float reach = std::min(maxDistance, farthest);

    // A mesh is hollow, so nothing starts inside one.
    std::set<const Collider*> startsIn;
    Probe start(std::make_unique<btSphereShape>(smallest), origin);
    for (const Collider* collider : Overlapping(world, start, mask))
        if (!PhysicsWorld::BodyOf(*collider).IsMesh())
            startsIn.insert(collider);

    // Colliders that the ray may not hit are left out before their shapes are tested, which is most of the cost.
    struct MaskedHits : btCollisionWorld::AllHitsRayResultCallback {
        using AllHitsRayResultCallback::AllHitsRayResultCallback;
        LayerMask mask;
        const std::set<const Collider*>* skipped = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Collider& collider = ColliderBody::OwnerOf(*object);
            return IsIn(mask, collider) && !skipped->contains(&collider);
        }
    };
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + way * reach);
    MaskedHits hits(from, to);
    hits.mask = mask;
    hits.skipped = &startsIn;
    world.Library().rayTest(from, to, hits);

    std::optional<RayHit> nearest;
    for (int i = 0; i < hits.m_collisionObjects.size(); ++i) {
        Collider& collider = ColliderBody::OwnerOf(*hits.m_collisionObjects[i]);
        // The library gives each hit as a fraction of the ray: 0.25 with a reach of 40 is a
        // distance of 10.
        const RayHit hit{
            .collider = collider,
            .point = FromBullet(hits.m_hitPointWorld[i]),
            .normal = FromBullet(hits.m_hitNormalWorld[i]).Normalized(),
            .distance = static_cast<float>(hits.m_hitFractions[i]) * reach,
        };
        if (!nearest || IsEarlier(hit, *nearest))
            nearest = hit;
    }
    return nearest;
}

std::vector<RayHit> SweepBox(const Bounds& box, Vec3 direction, float maxDistance, std::optional<LayerMask> layers) {
    // Infinite extents pass this check, since BoxShape cuts them to size; clamping could not be
    // relied on for not-a-number.
    if (!box.center.IsFinite() || std::isnan(box.extents.SqrLength()))
        return {};
    PhysicsWorld& world = SyncedWorld();
    const LayerMask mask = layers.value_or(world.table.HitByRays());
    const Vec3 way = direction.Normalized();
    // Without a direction or a positive distance the box stays where it is, and only what it
    // overlaps there is found.
    const float reach = way == Vec3::zero || !(maxDistance > 0) ? 0 : std::min(maxDistance, farthest);

    std::vector<RayHit> found;
    std::set<const Collider*> startsIn;
    Probe start(BoxShape(box.extents), box.center);
    for (Collider* collider : Overlapping(world, start, mask)) {
        startsIn.insert(collider);
        // The distance keeps its default of 0, which sorts these before whatever is met further
        // on. The normal faces back along the way, and is zero if there is none.
        found.push_back({.collider = *collider, .point = box.center, .normal = -way});
    }

    if (reach > 0) {
        EveryHit every;
        const auto shape = BoxShape(box.extents);
        world.Library().convexSweepTest(static_cast<btConvexShape*>(shape.get()), ToBullet(box.center, {}),
                                        ToBullet(box.center + way * reach, {}), every);
        for (const auto& [object, hit] : every.hits) {
            Collider& collider = ColliderBody::OwnerOf(*object);
            // The sweep itself knows nothing of the mask, and may meet again what the box started
            // in; that is already in the list.
            if (IsIn(mask, collider) && !startsIn.contains(&collider))
                found.push_back({collider, hit.point, hit.normal, static_cast<float>(hit.fraction) * reach});
        }
    }
    // The hits were gathered in a map ordered by address, which says nothing about distance.
    std::ranges::sort(found, IsEarlier);
    return found;
}

std::vector<Collider*> FindInSphere(Vec3 center, float radius, std::optional<LayerMask> layers) {
    if (!center.IsFinite() || std::isnan(radius))
        return {};
    PhysicsWorld& world = SyncedWorld();
    // A radius of zero or less still finds what lies at the centre, as a sphere of 0.001.
    Probe sphere(std::make_unique<btSphereShape>(std::clamp(radius, smallest, farthest)), center);
    return Overlapping(world, sphere, layers.value_or(world.table.HitByRays()));
}

std::vector<Collider*> FindInBox(const Bounds& box, Quat rotation, std::optional<LayerMask> layers) {
    if (!box.center.IsFinite() || std::isnan(box.extents.SqrLength()))
        return {};
    PhysicsWorld& world = SyncedWorld();
    // The rotation turns the box about its own centre, so the extents run along the turned axes.
    Probe probe(BoxShape(box.extents), box.center, rotation);
    return Overlapping(world, probe, layers.value_or(world.table.HitByRays()));
}

} // namespace Physics
