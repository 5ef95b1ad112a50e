#pragma once

#include "core/entities/TarskComponent.h"
#include "platform/scene/SceneObject.h"

class RigidBody;

namespace Qeld {

// A thrown thing of the kit, which ends its flight in water. How it flies is up to whoever places it: the follow
// settings and flags are kept for them, and steer nothing here.
class Projectile : public ECS::TarskComponent {
public:
    bool explodeOnWater = false;
    bool canSlowDown = false;
    bool fixedFollow = false;
    float delayFollowAmount = 0; // Seconds of game time after each enable before it follows.
    Handle<SceneObject> targetDestinationReticle;
    // A marker of where it will land, destroyed when the projectile is disabled.
    Handle<SceneObject> reticle;

    bool IsFollowing() const { return isFollowing; }
    RigidBody* Body() const { return body.Get(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Whatever explodeOnWater says, water ends it.
    void OnTriggerBegin(Collider& other) override;

private:
    Handle<RigidBody> body;
    bool isFollowing = false;
};

} // namespace Qeld
