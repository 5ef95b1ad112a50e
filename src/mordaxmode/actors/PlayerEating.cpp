#include "mordaxmode/actors/Player.h"

#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/RadarDetector.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/ActionBarView.h"

void Player::OnBite(Collider& other) {
    if (!other.isTrigger || other.Object().tag == "HitBox" || other.Object().Find<RadarDetector>())
        return;
    PickUp* pickup = other.Object().Root().Find<PickUp>();
    if (!pickup || !growthInfo)
        return;
    const SharkLevel* row = growthInfo->GetLevelInfo(growthPoints);
    if (!row)
        return;
    const int32_t power = row->basePower;
    const bool canEat = GetLevel() >= pickup->levelRequirement;
    // A kill grows the shark inside this call, through the score it publishes.
    if (canEat) {
        pickup->ApplyDamage(isSuperDashing ? power * 2 : power);
        PlayBiteSound(*pickup);
    } else if (bumpSFX) {
        bumpSFX->Play(); // Too big for now: the shark bounces off it.
    }
    if (!isLunging) {
        if (!isSuperDashing && canEat && skinRefs && skinRefs->animator)
            skinRefs->animator->SetTrigger("ATTACK");
        return;
    }
    // Something solid that will stand another bite stops the shark short instead of letting it dash through.
    if (pickup->isSolid && pickup->currentHealth - power >= 1)
        CutLungeShort();
}

void Player::PlayBiteSound(const PickUp& bitten) {
    AudioSource* sound = biteSFX.Get();
    // What the bite finished off answers for itself: a boat breaks up, a building comes down.
    if (!bitten.Object().IsActive() || bitten.currentHealth <= 0) {
        if (bitten.pickupType == PickupType::Boat || bitten.pickupType == PickupType::Hunter)
            sound = wreckSFX ? wreckSFX.Get() : sound;
        else if (bitten.pickupType == PickupType::Static)
            sound = collapseSFX ? collapseSFX.Get() : sound;
        else if (bitten.pickupType == PickupType::Human)
            sound = gulpSFX ? gulpSFX.Get() : sound;
    }
    if (sound)
        sound->Play();
}

void Player::OnScoreUpdate(const GameEvents::ScoreUpdate& update) {
    Grow(update.score, false);
    if (actionBarView)
        actionBarView->AddPoints(static_cast<float>(update.score));
    if (actionPoints)
        actionPoints->AddPoints(update.score);
}

void Player::OnHealthUpdate(const GameEvents::HealthUpdate& update) {
    ApplyHeal(update.heal);
}
