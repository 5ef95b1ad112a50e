#pragma once

#include "mordaxmode/actors/PickupType.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/services/HapticsService.h"

#include <cstdint>
#include <string>

class Animator;
class ArcSpawner;
class Collider;
class DailyChallengeActor;
enum class CameraShakeType;

// Anything in a stage that the shark can bite: swimmers, boats, hunters, buildings, piers. Bitten to death it pays its
// score to the shark and the run over the run's bus; swept away by the wave it dies the same way, as an elimination;
// a hunter's hull can eliminate a swimmer, which pays nothing. Pooled pickups go round from waiting to alive to dead
// and back, so everything that an activation needs is set up again at each one.
class PickUp : public Component {
public:
    Handle<SceneObject> onDamagedVFX; // Held for the content; nothing reads it.
    Template onDeathVFX;              // May be empty. Taken from the effects pool at death.
    Template onEliminatedVFX;         // May be empty. Taken from the effects pool at an elimination.
    Handle<Collider> hurtBoxCol;      // Held for the content: the shark bites whatever sits on the root.
    Handle<Collider> hitBoxCol;       // May be missing. What touches the shark, to hurt or heal it.
    Handle<Collider> collisionCol;    // May be missing. The solid body; its object is active only while isSolid.
    Handle<ArcSpawner> arcSpawner;    // May be missing. Throws pooled pickups about at death.
    Handle<Animator> animator;        // May be missing. Plays "Damaged".
    int32_t levelRequirement = 0;     // The shark's level index needed to bite it or lunge at it.
    int32_t score = 0;                // Score and threat paid at death.
    int32_t coinSpawnAmount = 1;      // Coins asked for at death.
    float coinSpawnChance = 0.5f;     // 0 to 1.
    int32_t completionWeight = 0;     // Weight toward the stage's destruction; Static only.
    int32_t startingHealth = 0;       // Health at each activation.
    // Positive: the heal paid at death and at each touch of the hitbox. Negative: the damage that each touch does
    // to the shark.
    int32_t healthGrant = 0;
    HapticType onDamageHaptic = HapticType::None, onDeathHaptic = HapticType::None;
    PickupType pickupType = PickupType::Static;
    bool isSolid = false;     // Its body is on, and a lunging shark's bite on it may cut the lunge short.
    bool isLungeable = false; // The shark may lunge at it.
    bool camShakeOnDamage = false;
    CameraShakeType shakeForDamage{};
    bool camShakeOnDeath = false;
    CameraShakeType shakeForDeath{};

    int32_t currentHealth = 0;
    bool wasEliminated = false; // The coming death is an elimination.
    std::string elimFxId, deathFxId;
    Handle<DailyChallengeActor> dailyChallengeActor; // The one on its object, found at wake; may be missing.

    // A bite. Non-positive damage and damage to a dead pickup do nothing.
    void ApplyDamage(int32_t incommingDamage);
    // A hunter's hull on a swimmer: it vanishes, paying nothing, and its death record asks for no kill.
    void Eliminate();
    // What each activation does, for the pools.
    void ResetState();
    void ToggleSolid();
    // Heals the shark by a positive healthGrant when `other` is the shark.
    void OnTrigEnterHurtBox(Collider& other);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeath();
    void OnHitBoxEntered(Collider& other);
    void OnTsunamiDistanceCheck(const MordaxModeEvents::TsunamiDistanceCheck& check);
    // Whether `other` belongs to the run's shark and is no radar.
    static bool IsSharkContact(Collider& other);
};
