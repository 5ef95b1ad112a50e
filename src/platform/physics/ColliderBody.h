#pragma once

// The physics library's side of a collider. Only the physics folder includes this.

#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

// What a collider looks like in the world at the moment: its pose and its measures, already scaled.
class ColliderShape {
public:
    enum class Kind { Sphere, Box, Capsule, Mesh };

    void Sphere(Vec3 center, float radius);
    void Box(Vec3 center, Quat rotation, Vec3 halfExtents);
    // `axis` is 0, 1 or 2 for the shape's own x, y or z.
    void Capsule(Vec3 center, Quat rotation, int axis, float radius, float height);
    void Mesh(const Placement& world, const Triangles& triangles);

    Kind kind = Kind::Sphere;
    Vec3 position;
    Quat rotation;
    Vec3 measures; // The radius, the half extents, or the radius, height and axis of a capsule, or a mesh's scale.
    const Triangles* triangles = nullptr;

    // Too thin to have a shape, or not finite. The library would give not-a-number for it.
    bool IsEmpty() const;
    // Whether the library's shape needs making again to change into `other`.
    bool HasOtherForm(const ColliderShape& other) const;
};

// One collider's collision object, which lives as long as the collider. It stays out of the library's world while
// the collider is not running or its shape is empty.
struct ColliderBody {
    explicit ColliderBody(Collider& owner);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    // Takes the collider's placement and measures as they are now.
    void Apply(const ColliderShape& next);
    bool IsMesh() const { return shape.kind == ColliderShape::Kind::Mesh; }
    Bounds Aabb() const;

    static Collider& OwnerOf(const btCollisionObject& object) {
        return static_cast<ColliderBody*>(object.getUserPointer())->owner;
    }

    Collider& owner;
    btCollisionObject object;
    ColliderShape shape;
    bool hasShape = false; // Made at least once, and not empty.
    bool isInWorld = false;
    bool isStale = false;  // Moved or changed since the last Apply.
    bool hasMoved = false; // Since the last search for contacts.

private:
    void MakeShape();

    std::unique_ptr<btCollisionShape> made;
    std::unique_ptr<btTriangleMesh> meshData;
    std::unique_ptr<btBvhTriangleMeshShape> unscaledMesh; // Shared by its scaled forms.
};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
