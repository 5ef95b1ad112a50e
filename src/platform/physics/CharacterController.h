#pragma once

#include "platform/physics/Collider.h"

// A solid capsule that moves its object, and slides along the solids that it meets.
class CharacterController final : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    // Solids push it sideways only, so it never climbs a beach or dives under a pier. It also works free of a solid
    // that it has grown into. One that is not running stays where it is. Returns whether anything was in the way.
    bool Move(Vec3 motion);
};
