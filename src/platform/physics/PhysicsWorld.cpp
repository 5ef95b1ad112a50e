#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/RigidBody.h"

namespace {

struct Gather final : btBroadphaseAabbCallback {
    Gather() { found.reserve(16); }

    std::vector<Collider*> found;

    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(&ColliderBody::OwnerOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
};

struct Deepest final : btCollisionWorld::ContactResultCallback {
    explicit Deepest(const btCollisionObject& probe) : probe(probe) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const double depth = -point.getDistance();
        if (depth < 0 || (touch && depth <= touch->depth))
            return 0;
        // The library's normal points from the second object towards the first.
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        touch = PhysicsWorld::Touch{
            .point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5),
            .normal = first->getCollisionObject() == &probe ? normal : -normal,
            .depth = static_cast<float>(depth),
        };
        return 0;
    }

    const btCollisionObject& probe;
    std::optional<PhysicsWorld::Touch> touch;
};

bool IsSphere(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

// Two spheres as the library's general test finds them, in its own sums and their order, so that the answer is the
// same to the last bit; the general test makes and frees an algorithm and a manifold for every pair, which cost far
// more than the sums.
std::optional<PhysicsWorld::Touch> SpheresTouch(const btCollisionObject& probe, const btCollisionObject& other) {
    const btVector3& probeCenter = probe.getWorldTransform().getOrigin();
    const btVector3& otherCenter = other.getWorldTransform().getOrigin();
    const btScalar probeRadius = static_cast<const btSphereShape*>(probe.getCollisionShape())->getRadius();
    const btScalar otherRadius = static_cast<const btSphereShape*>(other.getCollisionShape())->getRadius();
    const btVector3 apart = probeCenter - otherCenter;
    const btScalar length = apart.length();
    if (length > probeRadius + otherRadius)
        return std::nullopt;
    const btScalar distance = length - (probeRadius + otherRadius);
    // From the other towards the probe; any way will do for two spheres with one centre.
    btVector3 normal(1, 0, 0);
    if (length > SIMD_EPSILON)
        normal = apart / length;
    const btVector3 onOther = otherCenter + otherRadius * normal;
    const btVector3 onProbe = onOther + normal * distance;
    return PhysicsWorld::Touch{
        .point = FromBullet((onProbe + onOther) * 0.5),
        .normal = FromBullet(normal),
        .depth = static_cast<float>(-distance),
    };
}

// The library's own search for pairs is never run: contacts come from the colliders that moved. Left to itself, the
// tree would still look for the new pairs of every box that it moves or adds, only to hand them to the null cache.
std::unique_ptr<btDbvtBroadphase> MakeBroadphase(btOverlappingPairCache& pairs) {
    auto broadphase = std::make_unique<btDbvtBroadphase>(&pairs);
    broadphase->m_deferedcollide = true;
    return broadphase;
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      pairs(std::make_unique<btNullPairCache>()),
      broadphase(MakeBroadphase(*pairs)),
      library(std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), configuration.get())) {
    // Bodies move first, so that their contacts are found in the same step.
    Engine::Get<Roster<RigidBody, Phase::Physics>>();
    Engine::On(Phase::Physics).Add([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Join(Collider& collider) {
    Touched(collider);
}

void PhysicsWorld::Touched(Collider& collider) {
    ColliderBody& body = BodyOf(collider);
    if (!std::exchange(body.isStale, true))
        stale.emplace_back(collider);
    if (!std::exchange(body.hasMoved, true))
        movers.emplace_back(collider);
}

void PhysicsWorld::Depart(Collider& collider) {
    Forget(collider);
    for (auto next = contacts.begin(); next != contacts.end();) {
        const Contact& contact = next->second;
        if (contact.first.Get() == &collider || contact.second.Get() == &collider) {
            departures.push_back({contact, collider});
            next = contacts.erase(next);
        } else {
            ++next;
        }
    }
}

void PhysicsWorld::Forget(Collider& collider) {
    ColliderBody& body = BodyOf(collider);
    if (std::exchange(body.isInWorld, false))
        library->removeCollisionObject(&body.object);
}

void PhysicsWorld::Sync() {
    for (const Handle<Collider>& handle : std::exchange(stale, {}))
        if (Collider* collider = handle.Get(); collider && BodyOf(*collider).isStale)
            Update(*collider);
}

ColliderShape PhysicsWorld::Describe(const Collider& collider) {
    ColliderShape shape;
    collider.Describe(shape, collider.Object().WorldPlacement());
    return shape;
}

void PhysicsWorld::Update(Collider& collider) {
    ColliderBody& body = BodyOf(collider);
    body.Apply(Describe(collider));
    ++lastStep.updates;

    const bool belongs = collider.IsRunning() && body.hasShape;
    if (belongs && !body.isInWorld) {
        library->addCollisionObject(&body.object);
        body.isInWorld = true;
    } else if (!belongs && body.isInWorld) {
        Forget(collider);
    } else if (belongs) {
        library->updateSingleAabb(&body.object);
    }
}

bool PhysicsWorld::Meets(const Collider& a, const Collider& b) const {
    if (&a == &b || (BodyOf(a).IsMesh() && BodyOf(b).IsMesh()) || &a.Object().Root() == &b.Object().Root())
        return false;
    const int layerA = a.Layer(), layerB = b.Layer();
    return MaskOf(layerA) != 0 && (table.MetBy(layerA) & MaskOf(layerB)) != 0;
}

std::vector<Collider*> PhysicsWorld::Near(const Bounds& box) const {
    Gather gather;
    broadphase->aabbTest(ToBullet(box.Min()), ToBullet(box.Max()), gather);
    std::ranges::sort(gather.found, {}, [](const Collider* collider) { return collider->Id(); });
    return std::move(gather.found);
}

std::optional<PhysicsWorld::Touch> PhysicsWorld::Test(btCollisionObject& probe, Collider& other) {
    ++lastStep.pairTests;
    btCollisionObject& against = BodyOf(other).object;
    if (IsSphere(probe) && IsSphere(against))
        return SpheresTouch(probe, against);
    Deepest deepest(probe);
    library->contactPairTest(&probe, &against, deepest);
    return deepest.touch;
}

PhysicsWorld::Pair PhysicsWorld::PairOf(const Collider& a, const Collider& b) {
    return std::minmax(a.Id(), b.Id());
}
