#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <string>

class RandomizePitch;

// One gun of a hunter. While its shoot routine runs it fires pooled bullets at the target: the first after fireDelay,
// then one at the end of each cool-down. The cool-down outlives a stopped routine, so stopping and starting again
// at once cannot fire faster than fireRate.
class Cannon : public Component {
public:
    Template bulletTemplate;
    Template vfxMuzzleFire; // May be empty.
    float speed = 0;        // World units a second.
    float damage = 0;
    float fireRate = 1; // Seconds of cool-down after each shot.
    float turnSpeed = 0;
    float lifeTime = 0;             // Seconds; 0 or less is no timed death.
    float fireDelay = 0;            // Seconds before the first shot.
    Handle<RandomizePitch> fireSFX; // May be missing.

    RoutineHandle shootRoutine; // Kept by the hunter that started it.
    std::string bulletId, vfxId;
    bool isCoolingDown = false;

    // The shoot routine; it fires until it is stopped.
    Routine Shoot(Handle<SceneObject> target);
    // Starting again stops the earlier routine first.
    void StartShooting(Handle<SceneObject> target);
    void StopShooting() { shootRoutine.Stop(); }

    void OnStart() override;
    void OnDisable() override;

private:
    void Fire(const Handle<SceneObject>& target);
    Routine CoolDown();
    // Whether the cool-down is over by the clock, so that a shot falls on the frame where it ends whichever of the
    // two routines runs first.
    bool IsReady() const;

    RoutineHandle coolDownRoutine;
    double coolDownEnds = 0;
};
