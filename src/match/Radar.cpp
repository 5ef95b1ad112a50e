/*
 * Turns trigger contacts into a target and shoots at it. The trigger handlers set and clear
 * enemyShark and keep the list of avatars inside, while the routine started in OnStart reads
 * enemyShark again before each shot. Both the automatic gun and HeavyShot end in Fire, but
 * HeavyShot takes its target from the off-screen pointer, not from the sensor. An owner that is
 * missing, detached or disabled holds back both.
 */
#include "match/Radar.h"

#include "core/io/Log.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/weapons/Projectile.h"
#include "netschema/PlayerState.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "ui/audio/RandomizePitch.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace {

// The attachment test comes first, so State is not read on a detached entity.
bool IsMordax(const PlayerBehavior& player) {
    return player.Entity().IsAttached() && player.State().PlayerInfo.IsShark;
}

// The avatar that a collider belongs to: the nearest among its object and the parents.
PlayerBehavior* AvatarOf(const Collider& collider) {
    return collider.Object().FindInParents<PlayerBehavior>();
}

SharkTargetBehavior* OpeningSharkOf(const Collider& collider) {
    return collider.Object().FindInParents<SharkTargetBehavior>();
}

// Checked list access: a list that is too short throws with the name and index, so shot 2 with two
// bullets gives "the gun has no bullet 2".
template <class T>
const T& Slot(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::out_of_range(fmt::format("the gun has no {} {}", what, index));
    return list[static_cast<size_t>(index)];
}

} // namespace

bool Radar::BotTarget::HasTarget() const {
    if (pu)
        return true;
    return pb && pb->Entity().IsAttached() && !pb->State().PlayerInfo.IsDisabled;
}

// Unlike HasTarget, this still returns an avatar that is detached or disabled.
SceneObject* Radar::BotTarget::Object() const {
    if (pu)
        return pu.Get();
    return pb ? &pb->Object() : nullptr;
}

void Radar::OnWake() {
    if (!owner && Object().Parent())
        owner = Object().Parent()->FindInParents<PlayerBehavior>();
}

void Radar::OnStart() {
    if (owner && !owner->Entity().IsControlled())
        BotPickupCheck();
    Start(ShootAtShark());
}

bool Radar::IsOwnerDisabled() const {
    return !owner || !owner->Entity().IsAttached() || owner->State().PlayerInfo.IsDisabled;
}

Routine Radar::ShootAtShark() {
    int shot = 0;
    while (true) {
        // A radar that was given no bullets is a sensor only.
        if (!enemyShark || IsOwnerDisabled() || bullet.empty()) {
            // Without this wait the idle loop would spin and never yield.
            co_await NextFrame();
            continue;
        }
        Log::Message(fmt::format("EVOLUTION = {}", evo), this);
        if (evo <= 1) {
            Fire(Slot(bullet, 0, "bullet"), *enemyShark, Slot(shootPoints, 0, "shoot point")->Position());
        } else {
            // `shot` outlives a single target: from a fresh start the slots run 0, 2, 2 at evo 2
            // and 0, 1, 1 at evo 3.
            Fire(Slot(bullet, shot, "bullet"), *enemyShark, Slot(shootPoints, shot, "shoot point")->Position());
            // The first shot leaves from the main muzzle, the later ones from the side muzzle of the stage.
            if (shot == 0)
                shot = evo == 2 ? 2 : 1;
            if (shot > 2)
                shot = 0;
        }
        // A waitTime of 1.2 at evo 3 gives 0.4 seconds; max keeps an evo of 0 from dividing by
        // zero. The frame after it makes the loop yield even when waitTime is 0.
        co_await Seconds(waitTime / static_cast<float>(std::max(evo, 1)));
        co_await NextFrame();
    }
}

void Radar::Fire(const Template& bulletTemplate, const SceneObject& target, Vec3 from) {
    if (owner && owner->fireSFX)
        owner->fireSFX->PlaySound();
    Handle<Radar> self = *this;
    Handle<NetEntity> shooter = owner ? Handle<NetEntity>(owner->Entity()) : Handle<NetEntity>();
    SceneObject& copy = bulletTemplate.InstantiateWith([&](SceneObject& made) {
        made.SetPosition(from);
        if (auto* projectile = made.Find<Projectile>()) {
            projectile->radar = self;
            projectile->owner = shooter;
        }
    });
    // Turned last, because the direction depends on the position set above. The target is read
    // once, so later movement does not change this aim.
    copy.LookAt(target.Position());
}

bool Radar::HeavyShot() {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    UIGuidingArrow* pointer = refs ? refs->OffScreenPointer() : nullptr;
    SceneObject* target = pointer ? pointer->Target().Get() : nullptr;
    // IsOwnerDisabled must come before IsMordax: it is true for a null owner, so the owner is
    // dereferenced only when there is one.
    if (!target || IsOwnerDisabled() || IsMordax(*owner))
        return false;
    Fire(heavyBullet, *target, Slot(shootPoints, 0, "shoot point")->Position());
    if (owner->currentBoat)
        if (Animator* animator = owner->currentBoat->FindInChildren<Animator>())
            animator->SetTrigger("Shoot");
    if (heavyMuzzleFireVFX) {
        SceneObject& flash = heavyMuzzleFireVFX.Instantiate(Object());
        // Slot has already thrown if shootPoints is empty, so front() has an element here.
        flash.SetPosition(shootPoints.front()->Position());
    }
    if (owner->heavyBulletSFX)
        owner->heavyBulletSFX->PlaySound();
    return true;
}

void Radar::OnTriggerBegin(Collider& other) {
    if (SharkTargetBehavior* opening = OpeningSharkOf(other))
        enemyShark = opening->Object();
    PlayerBehavior* avatar = AvatarOf(other);
    if (avatar && owner && IsMordax(*avatar) && !IsMordax(*owner))
        enemyShark = avatar->Object();
    if (avatar && avatar != owner.Get())
        entitiesInsideBounds.emplace_back(avatar->Entity());
    if (owner && !owner->Entity().IsControlled())
        owner->BotSensed(other);
}

void Radar::OnTriggerEnd(Collider& other) {
    if (SharkTargetBehavior* opening = OpeningSharkOf(other)) {
        if (enemyShark.Get() == &opening->Object())
            enemyShark = nullptr;
        return;
    }
    PlayerBehavior* avatar = AvatarOf(other);
    if (!avatar)
        return;
    const auto found = std::ranges::find(entitiesInsideBounds, Handle<NetEntity>(avatar->Entity()));
    // Removes a single entry, so an avatar that entered with two colliders stays listed until the
    // second one leaves.
    if (found != entitiesInsideBounds.end())
        entitiesInsideBounds.erase(found);
    if (enemyShark.Get() == &avatar->Object())
        enemyShark = nullptr;
    // Its last avatar gone, the sensor forgets the opening shark too.
    if (entitiesInsideBounds.empty())
        enemyShark = nullptr;
}

// Takes the first Mordax in order of entry, and leaves enemyShark as it was when there is none.
// Entities for which no avatar is found are skipped.
void Radar::CheckEntitiesInBounds() {
    for (const Handle<NetEntity>& entity : entitiesInsideBounds)
        if (PlayerBehavior* avatar = GameLogic::FindPlayer(entity.Get()); avatar && IsMordax(*avatar)) {
            enemyShark = avatar->Object();
            return;
        }
}

// Only stores the numbers; botPickup keeps its value until the next BotPickupCheck.
void Radar::SetBotDifficulty(int ratio, int displacement) {
    botPickupRatio = ratio;
    botPickupRatioDisplacement = displacement;
}

// A ratio of 5 with a displacement of 2 draws 3, 4, 5 or 6.
void Radar::BotPickupCheck() {
    botPickup =
        GameRandom().Int(botPickupRatio - botPickupRatioDisplacement, botPickupRatio + botPickupRatioDisplacement);
}

Collider* Radar::SensorCollider() const {
    return Object().Find<Collider>();
}
