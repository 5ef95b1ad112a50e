/*
 * Ties each collider's life to the physics world and works out its shape in world space. Enabling
 * joins the world, disabling departs from it, and Refresh reports a change while the collider
 * runs. The Describe overrides combine a collider's own measures with its object's placement into
 * a ColliderShape, which its body then applies.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace {

Vec3 Magnitudes(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

} // namespace

Collider::Collider() : body(std::make_unique<ColliderBody>(*this)) {}

Collider::~Collider() {
    // There may be no physics world at this point, and then there is nothing to depart from.
    if (auto* world = Engine::Find<PhysicsWorld>())
        world->Depart(*this); // Its handle is dead by now, so nobody hears of it.
}

Bounds Collider::WorldBounds() const {
    // A running collider has its bounds brought up to date by the world's Sync; any other is
    // described afresh here, which changes its body even though this method is const.
    if (IsRunning())
        Engine::Get<PhysicsWorld>().Sync();
    else
        body->Apply(PhysicsWorld::Describe(*this));
    return body->Aabb();
}

void Collider::Refresh() {
    if (IsRunning())
        Engine::Get<PhysicsWorld>().Touched(*this);
}

void Collider::OnEnable() {
    Engine::Get<PhysicsWorld>().Join(*this);
}

void Collider::OnDisable() {
    Engine::Get<PhysicsWorld>().Depart(*this);
}

void Collider::OnEnd() {
    Engine::Get<PhysicsWorld>().Farewell(*this);
}

void SphereCollider::Describe(ColliderShape& shape, const Placement& world) const {
    // Scales count by magnitude, so a mirrored object keeps a positive radius: 0.5 under a scale
    // of (1, -3, 2) gives 1.5.
    shape.Sphere(world.ToOuter(center), radius * Largest(Magnitudes(world.scale)));
    shape.rotation = world.rotation;
}

void BoxCollider::Describe(ColliderShape& shape, const Placement& world) const {
    // Half extents, so a size of (2, 4, 6) under a scale of (1, -1, 2) gives (1, 2, 6).
    shape.Box(world.ToOuter(center), world.rotation, Magnitudes(size * world.scale) * 0.5f);
}

void CapsuleCollider::Describe(ColliderShape& shape, const Placement& world) const {
    const Vec3 along = Magnitudes(axis), scale = Magnitudes(world.scale);
    // Picks the axis with the largest part, whatever its sign, so down is the same as up. On a tie
    // x goes before y, and y before z.
    const int index = along.x >= along.y && along.x >= along.z ? 0 : along.z > along.y ? 2 : 1;
    // Length follows the scale along the axis, and width the larger of the other two. Upright
    // under (2, 3, 1), a radius of 0.5 becomes 1 and a height of 4 becomes 12.
    const float lengthScale = index == 0 ? scale.x : index == 1 ? scale.y : scale.z;
    const float widthScale = index == 0   ? std::max(scale.y, scale.z)
                             : index == 1 ? std::max(scale.x, scale.z)
                                          : std::max(scale.x, scale.y);
    shape.Capsule(world.ToOuter(center), world.rotation, index, radius * widthScale, height * lengthScale);
}

void MeshCollider::Describe(ColliderShape& shape, const Placement& world) const {
    shape.Mesh(world, triangles);
    // Must follow Mesh, which sets the position to the object's own, without the center.
    shape.position = world.ToOuter(center);
}
