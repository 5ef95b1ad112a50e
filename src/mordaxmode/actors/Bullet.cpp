/*
 * Flies a pooled bullet from activation to deactivation. ResetState runs first and finds the trail
 * parts that Init then silences; Init must come before Move, whose flight routines read the target
 * and speed it stores. A hit on the shark, the end of the life timer or a nearby tidal wave each
 * place an effect and deactivate the object. OnDisable then drops the subscriptions and stops the
 * routines, ready for the next shot.
 */
#include "mordaxmode/actors/Bullet.h"

#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/PoolIds.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "platform/scene/Time.h"

void Bullet::OnEnable() {
    ResetState();
}

void Bullet::ResetState() {
    if (hitBox) {
        // Removing before adding keeps a single registration however often ResetState runs; a
        // second one would apply the damage twice for one touch.
        hitBox->triggerBegan.Remove(this, &Bullet::OnHitBoxEntered);
        hitBox->triggerBegan.Add(this, &Bullet::OnHitBoxEntered);
    }
    if (trail) {
        // The trail stays where its bullet went down, to fade there, and is caught up again at the next shot.
        trail->SetParent(nullptr);
        particleSystem = trail->FindInChildren<Particles>(Inactive::Include);
        trailRenderer = trail->FindInChildren<Trail>(Inactive::Include);
    }
    tsunamiSubscription.Cancel();
    tsunamiSubscription =
        GameEvents::Receive<MordaxModeEvents::TsunamiDistanceCheck>().Subscribe(this, &Bullet::OnTsunamiDistanceCheck);
    onHitId = PoolIds::IdOf(onHitVFX);
    vfxId = PoolIds::IdOf(timedDeathVFX);
}

void Bullet::OnDisable() {
    if (hitBox)
        hitBox->triggerBegan.Remove(this, &Bullet::OnHitBoxEntered);
    tsunamiSubscription.Cancel();
    moveRoutine.Stop();
    lifeTimeRoutine.Stop();
}

void Bullet::Init(Handle<SceneObject> target, float speed, float power, float lifeTime, float turnSPeed) {
    this->target = target;
    this->speed = speed;
    this->power = power;
    this->lifeTime = lifeTime;
    turnSpeed = turnSPeed;
    // What is left of the previous shot's trail is wiped here, and emission stays off until
    // ShowTrail.
    if (trailRenderer) {
        trailRenderer->isEmitting = false;
        trailRenderer->Clear();
    }
    // Stopping and clearing reach the particles below it too.
    if (particleSystem) {
        particleSystem->Stop();
        particleSystem->Clear();
    }
    if (lifeTime > 0)
        lifeTimeRoutine = Start(Live());
}

void Bullet::Move() {
    switch (moveType) {
    case ProjectileMoveType::Projectile:
        moveRoutine = Start(FlyStraight());
        break;
    case ProjectileMoveType::Homing:
        moveRoutine = Start(Home());
        break;
    case ProjectileMoveType::HitScan:
        // No routine moves this kind, but its trail is still shown after the delay.
        break;
    }
    StartAfter(trailDelay, [this] { ShowTrail(); });
}

void Bullet::ShowTrail() {
    if (particleSystem) {
        particleSystem->Stop();
        particleSystem->Clear();
        particleSystem->Play();
    }
    if (trailRenderer)
        trailRenderer->isEmitting = true;
}

Routine Bullet::FlyStraight() {
    SceneObject& self = Object();
    // The aim is taken once, so a target that moves later can be missed. With no target the bullet
    // keeps the rotation it was given and flies along that.
    if (target)
        self.LookAt(target->Position());
    while (true) {
        self.SetPosition(self.Position() + self.Forward() * speed * Time::Delta());
        co_await NextFrame();
    }
}

Routine Bullet::Home() {
    SceneObject& self = Object();
    while (true) {
        if (target) {
            const Quat toTarget = Quat::LookRotation((target->Position() - self.Position()).Normalized());
            // Turns by a share of the remaining angle: a turnSpeed of 3 and a frame of 0.02 s
            // close 6% of it. If the target goes away, the bullet flies on along its last heading.
            self.SetRotation(Slerp(self.Rotation(), toTarget, Time::Delta() * turnSpeed));
        }
        self.SetPosition(self.Position() + self.Forward() * speed * Time::Delta());
        co_await NextFrame();
    }
}

Routine Bullet::Live() {
    co_await Seconds(lifeTime);
    TimedDeath();
}

void Bullet::OnHitBoxEntered(Collider& other) {
    Player* shark = other.Object().Root().Find<Player>();
    if (!shark)
        return;
    // The cast drops the fraction, so a power of 12.9 takes 12.
    shark->ApplyDamage(static_cast<int32_t>(power));
    PoolIds::PlaceEffect(onHitVFX, onHitId, Object().Position());
    Object().SetActive(false);
}

void Bullet::OnTsunamiDistanceCheck(const MordaxModeEvents::TsunamiDistanceCheck& check) {
    // The limit is strict: a bullet exactly maxDist away survives.
    if (Object().IsActive() && Distance(Object().Position(), check.origin) < check.maxDist)
        TimedDeath();
}

void Bullet::TimedDeath() {
    PoolIds::PlaceEffect(timedDeathVFX, vfxId, Object().Position());
    Object().SetActive(false);
}
