/*
 * Carries a pickup through its life: activation refills its health, bites wear it down, and
 * OnDeath pays out over the bus and returns the object by deactivating it. The wave enters OnDeath
 * directly with wasEliminated set, while Eliminate goes round it and so pays nothing. Touches on
 * the hitbox are a separate path, which hurts or heals the shark and leaves the pickup's health
 * alone.
 */
#include "mordaxmode/actors/PickUp.h"

#include "meta/challenges/DailyChallengeActor.h"
#include "meta/services/Vibrations.h"
#include "mordaxmode/actors/ArcSpawner.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/actors/RadarDetector.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/PoolIds.h"
#include "mordaxmode/run/PoolManager.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"

#include <cstdlib>

void PickUp::OnWake() {
    Object().SetParent(nullptr);
    // Announced at wake and not in OnEnable, so coming back from the pool does not count the same
    // weight again.
    if (pickupType == PickupType::Static)
        GameEvents::Publish(MordaxModeEvents::CountStaticWeight{completionWeight, *this});
    GameEvents::Receive<MordaxModeEvents::TsunamiDistanceCheck>().Subscribe(this, &PickUp::OnTsunamiDistanceCheck);
    dailyChallengeActor = Object().Find<DailyChallengeActor>();
    if (collisionCol)
        collisionCol->Object().SetActive(isSolid);
}

void PickUp::OnEnable() {
    ResetState();
    if (hitBoxCol) {
        hitBoxCol->triggerBegan.Remove(this, &PickUp::OnHitBoxEntered);
        hitBoxCol->triggerBegan.Add(this, &PickUp::OnHitBoxEntered);
    }
}

void PickUp::OnDisable() {
    if (hitBoxCol)
        hitBoxCol->triggerBegan.Remove(this, &PickUp::OnHitBoxEntered);
}

void PickUp::ResetState() {
    currentHealth = startingHealth;
    elimFxId = PoolIds::IdOf(onEliminatedVFX);
    deathFxId = PoolIds::IdOf(onDeathVFX);
}

bool PickUp::IsSharkContact(Collider& other) {
    // A radar's collider can share the shark's root, so it is ruled out first; otherwise coming
    // within radar range would count as a touch.
    if (other.Object().Find<RadarDetector>())
        return false;
    const Player* shark = MordaxModeManager::player->Get();
    return shark && &other.Object().Root() == &shark->Object();
}

void PickUp::OnHitBoxEntered(Collider& other) {
    if (!IsSharkContact(other))
        return;
    // A grant of -5 does 5 damage. Zero takes the other branch and publishes an update of 0.
    if (healthGrant < 0)
        (*MordaxModeManager::player)->ApplyDamage(std::abs(healthGrant));
    else
        GameEvents::Publish(GameEvents::HealthUpdate{healthGrant});
}

void PickUp::OnTrigEnterHurtBox(Collider& other) {
    if (IsSharkContact(other) && healthGrant > 0)
        (*MordaxModeManager::player)->ApplyHeal(healthGrant);
}

void PickUp::ApplyDamage(int32_t incommingDamage) {
    // The health test keeps a second bite on a dead pickup from paying out again.
    if (incommingDamage <= 0 || currentHealth <= 0)
        return;
    currentHealth -= incommingDamage;
    // From 30 health, a bite of 12 leaves 18 and plays the damage feedback; a further 20 gives -2,
    // which goes to OnDeath without that feedback.
    if (currentHealth <= 0) {
        OnDeath();
        return;
    }
    if (camShakeOnDamage)
        GameEvents::Publish(GameEvents::CameraShake{shakeForDamage});
    Vibrations::Haptic(onDamageHaptic);
    if (animator)
        animator->Play("Damaged");
}

void PickUp::OnDeath() {
    GameEvents::Publish(GameEvents::Death{Object(), wasEliminated, levelRequirement});
    if (GameRandom().Float(0, 1) <= coinSpawnChance)
        GameEvents::Publish(GameEvents::SpawnCoins{coinSpawnAmount, coinSpawnChance, Object()});
    // An elimination skips the haptic, the shake and the heal, but still pays coins, score and
    // threat.
    if (!wasEliminated) {
        Vibrations::Haptic(onDeathHaptic);
        if (camShakeOnDeath)
            GameEvents::Publish(GameEvents::CameraShake{shakeForDeath});
        GameEvents::Publish(GameEvents::HealthUpdate{healthGrant});
    }
    // Cleared only after the death record and the test above have read it, so that the pooled
    // object's next death starts as an ordinary one.
    wasEliminated = false;
    if (dailyChallengeActor)
        dailyChallengeActor->PublishEvent();
    if (arcSpawner && PoolManager::Pools()) {
        arcSpawner->SpawnPickups(PoolManager::Pools()->PickupPool, false, {}, 1);
    }
    GameEvents::Publish(GameEvents::ScoreUpdate{score});
    GameEvents::Publish(MordaxModeEvents::ThreatUpdate{score});
    PoolIds::PlaceEffect(onDeathVFX, deathFxId, Object().Position(), Object().Rotation());
    // Deactivated last, so the handlers and effects above still find the pickup active and in
    // place.
    Object().SetActive(false);
}

void PickUp::Eliminate() {
    GameEvents::Publish(GameEvents::Death{Object(), true, -1});
    PoolIds::PlaceEffect(onEliminatedVFX, elimFxId, Object().Position());
    Object().SetActive(false);
}

void PickUp::ToggleSolid() {
    isSolid = !isSolid;
    if (collisionCol)
        collisionCol->Object().SetActive(isSolid);
}

void PickUp::OnTsunamiDistanceCheck(const MordaxModeEvents::TsunamiDistanceCheck& check) {
    // The subscription is made at wake and OnDisable does not drop it, so pickups waiting in the
    // pool are filtered out here. One at exactly maxDist is spared.
    if (!Object().IsActive() || Distance(Object().Position(), check.origin) >= check.maxDist)
        return;
    wasEliminated = true;
    OnDeath();
}
