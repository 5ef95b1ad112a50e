/*
 * Fires pooled bullets in a loop paced by two routines. Shoot waits for IsReady and calls Fire,
 * which launches a bullet and starts CoolDown; CoolDown sets the flag and end time that IsReady
 * reads. With a fireDelay of 0.5 and a fireRate of 2, shots fall at about 0.5, 2.5 and 4.5
 * seconds.
 */
#include "mordaxmode/actors/Cannon.h"

#include "mordaxmode/actors/Bullet.h"
#include "mordaxmode/run/PoolIds.h"
#include "mordaxmode/run/PoolManager.h"
#include "platform/scene/Time.h"
#include "ui/audio/RandomizePitch.h"

#include <stdexcept>

void Cannon::OnStart() {
    bulletId = PoolIds::IdOf(bulletTemplate);
    vfxId = PoolIds::IdOf(vfxMuzzleFire);
}

// Deactivating ends the cool-down's routine with the rest, so a cannon that comes back from the pool would otherwise
// wait for a cool-down that never ends.
void Cannon::OnDisable() {
    isCoolingDown = false;
}

void Cannon::StartShooting(Handle<SceneObject> target) {
    shootRoutine.Stop();
    shootRoutine = Start(Shoot(target));
}

Routine Cannon::Shoot(Handle<SceneObject> target) {
    co_await Seconds(fireDelay);
    while (true) {
        co_await Until{[this] { return IsReady(); }};
        Fire(target);
    }
}

void Cannon::Fire(const Handle<SceneObject>& target) {
    Pools* pools = PoolManager::Pools();
    if (!pools)
        throw std::logic_error("a cannon fired with no pools for its bullets");
    Bullet& bullet = pools->BulletPool.GetAvailable(
        [this](Bullet& candidate) { return PoolIds::Carries(candidate.Object(), bulletId); }, bulletTemplate);
    bullet.Object().SetPosition(Object().Position());
    bullet.Object().SetRotation({});
    if (fireSFX)
        fireSFX->PlaySound();
    PoolIds::PlaceEffect(vfxMuzzleFire, vfxId, Object().Position(), Object().Rotation());
    bullet.Init(target, speed, damage, lifeTime, turnSpeed);
    bullet.Move();
    // IsReady can pass by the clock before the earlier CoolDown has resumed. Left running, that
    // routine would clear the flag in the middle of the new cool-down.
    coolDownRoutine.Stop();
    coolDownRoutine = Start(CoolDown());
}

Routine Cannon::CoolDown() {
    isCoolingDown = true;
    coolDownEnds = Time::Now() + fireRate;
    co_await Seconds(fireRate);
    isCoolingDown = false;
}

bool Cannon::IsReady() const {
    // A cleared flag wins over the clock, so after OnDisable a leftover coolDownEnds holds nothing
    // back.
    return !isCoolingDown || Time::HasReached(Time::Now(), coolDownEnds);
}
