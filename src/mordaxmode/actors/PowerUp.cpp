/*
 * Runs one stay of a power-up, from activation to being taken or timing out. OnEnable starts the
 * bounce and the lifetime, OnAnimEnded opens the trigger, and OnTouched publishes the gain before
 * it switches the object off. Both endings deactivate the object, and OnDisable then takes the
 * touch handler off.
 */
#include "mordaxmode/actors/PowerUp.h"

#include "meta/challenges/DailyChallengeActor.h"
#include "meta/progress/PowerUpData.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "mordaxmode/run/PoolIds.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

void PowerUp::OnEnable() {
    if (animator)
        animator->Play("BounceUp");
    dailyChallengeActor = Object().Find<DailyChallengeActor>();
    Start(Expire());
    if (const auto* ownId = Object().Find<ObjectID>())
        id = ownId->Id();
    vfxId = PoolIds::IdOf(vfx_pickedUp);
}

void PowerUp::OnDisable() {
    if (coll)
        coll->triggerBegan.Remove(this, &PowerUp::OnTouched);
}

Routine PowerUp::Expire() {
    // The bounce counts too: with a lifetime of 4 and a bounce of 1 second, 3 seconds remain to
    // take it.
    co_await Seconds(lifetime);
    Object().SetActive(false);
}

void PowerUp::OnAnimEnded() {
    // Removing first keeps a single handler if the animation's end is reported again.
    coll->triggerBegan.Remove(this, &PowerUp::OnTouched);
    coll->triggerBegan.Add(this, &PowerUp::OnTouched);
}

void PowerUp::OnTouched(Collider& other) {
    if (!other.Object().Root().Find<Player>())
        return;
    GameEvents::Publish(MordaxModeEvents::PowerUpGained{powerUpType, Object().Position()});
    PoolIds::PlaceEffect(vfx_pickedUp, vfxId, Object().Position());
    // Every power-up's template carries one; a template without it is a mistake of the content.
    dailyChallengeActor->PublishEvent();
    if (pickedUpSFX)
        pickedUpSFX->Play(); // It rings out after the power-up has gone.
    Object().SetActive(false);
}
