#pragma once

#include "platform/events/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Triangles.h"
#include "platform/scene/SceneObject.h"

#include <optional>

struct ColliderBody;
class ColliderShape;

// A shape that takes part in contacts and queries while it is running. It moves, turns and scales with its object.
//
// Two colliders meet if the layer table says so and they have different roots. If either is a trigger, both objects
// get OnTriggerBegin and OnTriggerEnd; two solids get OnCollisionBegin and OnCollisionEnd. When a collider stops
// running, only the other side gets an end: in the next physics step, or sooner if the collider is destroyed.
class Collider : public Component {
public:
    // A collider at rest costs nothing, so it notices a later change to these, to its size or to its object's layer
    // only when it next moves, or on Refresh.
    bool isTrigger = false;
    std::optional<int> layer; // In place of its object's.
    Vec3 center;

    // This collider's own trigger contacts, raised after its object's components have had them.
    Event<Collider&> triggerBegan, triggerEnded;

    ~Collider() override;

    int Layer() const { return layer.value_or(Object().Layer()); }
    Bounds WorldBounds() const;
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnEnd() override;

protected:
    Collider();

private:
    friend class PhysicsWorld;

    void OnMoved() override { Refresh(); }
    virtual void Describe(ColliderShape& shape, const Placement& world) const = 0;

    std::unique_ptr<ColliderBody> body;
};

// Grows by the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float radius;

    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

private:
    void Describe(ColliderShape& shape, const Placement& world) const override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 size = Vec3::one) : size(size) {}

private:
    void Describe(ColliderShape& shape, const Placement& world) const override;
};

class CapsuleCollider : public Collider {
public:
    float radius;
    float height; // From tip to tip. Anything under two radii gives a sphere.
    Vec3 axis;    // One of the object's own: up, forward or right.

    explicit CapsuleCollider(float radius = 0.5f, float height = 0, Vec3 axis = Vec3::up)
        : radius(radius), height(height), axis(axis) {}

private:
    void Describe(ColliderShape& shape, const Placement& world) const override;
};

// For land and walls: moving one is slow. It is a hollow surface, and never meets another mesh.
class MeshCollider final : public Collider {
public:
    Triangles triangles; // Read once.

    explicit MeshCollider(Triangles triangles = {}) : triangles(std::move(triangles)) {}

private:
    void Describe(ColliderShape& shape, const Placement& world) const override;
};

// A touch between two solids, as one of them sees it.
struct Collision {
    Collider& other;
    Vec3 point;  // Zero, like the normal, when the touch ends.
    Vec3 normal; // Away from the other.
};

// For recipes: AddTrigger<SphereCollider>(buoy, pickUpLayer, 3.0f).
template <std::derived_from<Collider> Shape, class... Size>
Shape& AddSolid(SceneObject& object, int layer, Size&&... size) {
    return object.AddWith<Shape>([layer](Shape& shape) { shape.layer = layer; }, std::forward<Size>(size)...);
}

template <std::derived_from<Collider> Shape, class... Size>
Shape& AddTrigger(SceneObject& object, int layer, Size&&... size) {
    Shape& shape = AddSolid<Shape>(object, layer, std::forward<Size>(size)...);
    shape.isTrigger = true;
    return shape;
}
