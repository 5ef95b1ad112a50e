/*
 * Adds gravity to the velocity first, then moves the object by the result.
 */
#include "platform/physics/RigidBody.h"

#include "platform/scene/Time.h"

void RigidBody::Advance() {
    const float delta = Time::Delta();
    velocity += gravity * delta;
    if (velocity != Vec3::zero)
        Object().SetPosition(Object().Position() + velocity * delta);
}
