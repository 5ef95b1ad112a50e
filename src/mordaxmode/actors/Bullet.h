#pragma once

#include "mordaxmode/actors/IProjectile.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <string>

class Collider;
class Particles;
class Trail;

// The root of a hunter's shot. It hurts the shark that its hit box touches, and dies when its life ends or a tidal
// wave reaches it, leaving a pooled effect each time. Dying deactivates its own object, which frees it for the bullet
// pool, so each activation sets it up again.
class Bullet : public Component, public IProjectile {
public:
    Handle<Collider> hitBox;       // The trigger that touches the shark.
    Template onHitVFX;             // May be empty.
    Handle<SceneObject> trail;     // May be missing. Leaves the bullet at each activation and follows it.
    bool canExplodeOnTimedDeath{}; // Held for the content; nothing reads it.
    Template timedDeathVFX;        // May be empty.
    ProjectileMoveType moveType = ProjectileMoveType::Projectile;

    float speed = 0, power = 0, turnSpeed = 0;
    float lifeTime = 0; // Seconds; 0 or less is no timed death.
    std::string onHitId, vfxId;
    Handle<SceneObject> target;
    RoutineHandle moveRoutine, lifeTimeRoutine;
    Handle<Particles> particleSystem;
    Handle<Trail> trailRenderer;

    static constexpr double trailDelay = 0.1; // Seconds after the shot before its trail shows.

    void Init(Handle<SceneObject> target, float speed, float power, float lifeTime, float turnSPeed) override;
    void Move() override;
    // What each activation does.
    void ResetState();
    void HitTarget() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHitBoxEntered(Collider& other);
    void OnTsunamiDistanceCheck(const MordaxModeEvents::TsunamiDistanceCheck& check);
    void TimedDeath();
    void ShowTrail();
    Routine FlyStraight();
    Routine Home();
    Routine Live();

    Subscription tsunamiSubscription;
};
