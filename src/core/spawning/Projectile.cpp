/*
 * Finds its body on waking and, at each enable with a positive delay, starts a timer that sets
 * isFollowing. Disabling clears that flag and destroys the reticle; touching an object named
 * "Water" deactivates the projectile.
 */
#include "core/spawning/Projectile.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Qeld {

void Projectile::OnWake() {
    body = Object().Find<RigidBody>();
}

void Projectile::OnEnable() {
    if (delayFollowAmount > 0)
        StartAfter(delayFollowAmount, {this, [this] { isFollowing = true; }});
}

void Projectile::OnDisable() {
    isFollowing = false;
    if (reticle)
        Destroy(reticle);
}

void Projectile::OnTriggerBegin(Collider& other) {
    if (other.Object().name == "Water")
        Object().SetActive(false);
}

} // namespace Qeld
