/*
 * Turns a collider's description into a Bullet shape and keeps its collision object in step with
 * it. Apply compares each new description with the last and has MakeShape build a shape only when
 * the form differs, so a mere move just sets the transform. Aabb then measures the shape that was
 * made.
 */
#include "platform/physics/ColliderBody.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

namespace {

// Below this a measure counts as nothing, since the library's shapes divide by their sizes.
constexpr float thinnest = 1e-4f;

} // namespace

void ColliderShape::Sphere(Vec3 center, float radius) {
    kind = Kind::Sphere;
    position = center;
    // The unused measures are zeroed so that HasOtherForm compares the radius alone. The rotation
    // is left as it was.
    measures = {radius, 0, 0};
}

void ColliderShape::Box(Vec3 center, Quat turn, Vec3 halfExtents) {
    kind = Kind::Box;
    position = center;
    rotation = turn;
    measures = halfExtents;
}

void ColliderShape::Capsule(Vec3 center, Quat turn, int axis, float radius, float height) {
    kind = Kind::Capsule;
    position = center;
    rotation = turn;
    // The axis index travels as a float, and MakeShape casts it back.
    measures = {radius, height, static_cast<float>(axis)};
}

void ColliderShape::Mesh(const Placement& world, const Triangles& mesh) {
    kind = Kind::Mesh;
    position = world.position;
    rotation = world.rotation;
    measures = world.scale;
    // Only the address is kept, so the triangles must outlive this description.
    triangles = &mesh;
}

bool ColliderShape::IsEmpty() const {
    // Tested first, because a NaN would pass the comparisons below as if it were large enough.
    if (!position.IsFinite() || !measures.IsFinite())
        return true;
    switch (kind) {
    case Kind::Sphere:
    case Kind::Capsule:
        return measures.x < thinnest;
    case Kind::Box:
        return std::min({measures.x, measures.y, measures.z}) < thinnest;
    // A mesh keeps the sign of its scale, so without the magnitudes a mirrored one would count as
    // empty.
    case Kind::Mesh:
        return !triangles || triangles->corners.empty() ||
               std::min({std::abs(measures.x), std::abs(measures.y), std::abs(measures.z)}) < thinnest;
    }
    return true;
}

// Place and rotation are left out, since they go into the transform. Triangles are compared by
// address, not by content.
bool ColliderShape::HasOtherForm(const ColliderShape& other) const {
    return kind != other.kind || measures != other.measures || triangles != other.triangles;
}

ColliderBody::ColliderBody(Collider& owner) : owner(owner) {
    // Leads from a Bullet object back to this body, which must therefore stay at one address.
    object.setUserPointer(this);
    // Nothing here is simulated: the object only answers the tests that the physics world asks.
    object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

ColliderBody::~ColliderBody() = default;

void ColliderBody::Apply(const ColliderShape& next) {
    // Worked out before `shape` is overwritten, as it needs the old form. A body that was empty is
    // always remade, even if it returns to the form it had before.
    const bool remakes = !next.IsEmpty() && (!hasShape || shape.HasOtherForm(next));
    shape = next;
    hasShape = !next.IsEmpty();
    if (remakes)
        MakeShape();
    object.setWorldTransform(ToBullet(shape.position, shape.rotation));
    isStale = false;
}

void ColliderBody::MakeShape() {
    const Vec3 m = shape.measures;
    switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
        made = std::make_unique<btSphereShape>(m.x);
        break;
    case ColliderShape::Kind::Box:
        // Bullet takes half extents here. With a smallest one of 0.01 the margin below is 0.005,
        // and from 0.04 up it stays at 0.02.
        made = std::make_unique<btBoxShape>(ToBullet(m));
        // The margin lies inside the box, so it must be thinner than the box.
        made->setMargin(std::min({0.04f, m.x, m.y, m.z}) * 0.5f);
        break;
    case ColliderShape::Kind::Capsule: {
        // Bullet's capsule height leaves out the round ends: a height of 4 with a radius of 1
        // leaves 2, and a height of 1 leaves 0, a sphere.
        const float cylinder = std::max(m.y - 2 * m.x, 0.0f);
        const int axis = static_cast<int>(m.z);
        if (axis == 0)
            made = std::make_unique<btCapsuleShapeX>(m.x, cylinder);
        else if (axis == 2)
            made = std::make_unique<btCapsuleShapeZ>(m.x, cylinder);
        else
            made = std::make_unique<btCapsuleShape>(m.x, cylinder);
        break;
    }
    case ColliderShape::Kind::Mesh:
        // The triangles are read and their tree built once; a later change of scale only makes a
        // new wrapper around them. Both `meshData` and `unscaledMesh` must live on, since Bullet's
        // shapes refer to them without owning them.
        if (!unscaledMesh) {
            meshData = std::make_unique<btTriangleMesh>(true, true);
            for (const auto& [a, b, c] : shape.triangles->corners)
                meshData->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
            unscaledMesh = std::make_unique<btBvhTriangleMeshShape>(meshData.get(), true);
        }
        made = std::make_unique<btScaledBvhTriangleMeshShape>(unscaledMesh.get(), ToBullet(m));
        break;
    }
    // The object holds a bare pointer, and replacing `made` has destroyed the shape it pointed to,
    // so this must follow each remake.
    object.setCollisionShape(made.get());
}

Bounds ColliderBody::Aabb() const {
    // After an empty description `made` may be null or still hold an earlier shape, so the bounds
    // come from the position alone.
    if (!hasShape)
        return {shape.position, {}};
    btVector3 min, max;
    made->getAabb(object.getWorldTransform(), min, max);
    return Bounds::FromCorners(FromBullet(min), FromBullet(max));
}
