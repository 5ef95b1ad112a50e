/*
 * Steers the shark, bends its body and runs its dashes. MoveRoutine calls Move and SwimBlend each
 * frame while health lasts; the joystick sets only the wanted direction, and the shark swims along
 * its own forward while turning toward it. OnFrame looks for prey ahead and starts a lunge, while
 * full action points arm a double tap that starts a super dash. Both run DashProfile, which drives
 * currSpeed while isLunging keeps Move from changing it, and both end in a cooldown that holds off
 * new lunges.
 */
#include "mordaxmode/actors/Player.h"

#include "core/behaviours/Waits.h"
#include "match/input/OnscreenJoyStick.h"
#include "mordaxmode/actors/PickUp.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Quat.h"
#include "platform/math/Scalar.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/WorldArrowView.h"

#include <cmath>

namespace {

constexpr float turnRate = 8;       // Share of the turn's remainder taken each second.
constexpr float bendFollow = 0.53f; // Share of the gap that the body's bend closes each frame.

Animator* AnimatorOf(const Handle<SkinReferences>& skin) {
    return skin ? skin->animator.Get() : nullptr;
}

} // namespace

float Player::BaseSpeed() const {
    return currSharkInfo ? static_cast<float>(currSharkInfo->baseSpeed) : 0;
}

void Player::OnJoystickMoved(Vec2 direction, float /*deflection*/) {
    // Letting go resets nothing: the shark keeps turning toward the last direction given.
    movControls.newMovDir = {direction.x, 0, direction.y};
    movControls.desiredVelocity = movControls.newMovDir.Normalized() * movControls.currSpeed;
    if (directionalArrow)
        directionalArrow->Object().LookAlong(movControls.newMovDir.Normalized());
}

Routine Player::MoveRoutine() {
    while (currentHealth > 0) {
        Move();
        SwimBlend();
        co_await NextFrame{};
    }
}

// The step uses the forward from before this frame's turn, so a turn shows in the path one frame
// later.
void Player::Move() {
    SceneObject& shark = Object();
    const float dt = Time::Delta();
    SharkMovementControlSettings& controls = movControls;
    const Vec3 forward = shark.Forward();
    if (controller)
        controller->Move(forward * controls.currSpeed * dt);
    // Pins the shark to the water plane, whatever height the controller's move left it at.
    shark.SetPosition(shark.Position().WithY(0));

    const Vec3 wanted = controls.newMovDir.Normalized();
    const float angle = Angle(wanted, forward);
    // A zero direction gives nothing to look along, so the shark then keeps its heading.
    const Vec3 target = controls.newMovDir == Vec3{} ? forward : controls.newMovDir;
    // With a dt of 1/60 the share is 8/60, about 0.133, so a turn of 90 degrees begins with 12 and
    // slows as the rest shrinks.
    shark.SetRotation(Slerp(Quat::LookRotation(forward), Quat::LookRotation(target), dt * turnRate));
    controls.oldMovDir = controls.newMovDir;

    const float base = BaseSpeed();
    if (controls.canAccelerate) {
        // DashProfile sets the speed during a dash; a change here would overwrite its curve.
        if (isLunging || isSuperDashing)
            return;
        if (angle < controls.accelerationDegreeLimit) {
            // The last step may pass the top; nothing clamps it.
            if (controls.currSpeed < controls.topAcceleratedSpeedPerc * base)
                controls.currSpeed += controls.accelerationFactor * dt;
        } else {
            // Turning too sharply costs all the speed gained: with a base of 10 and a top factor
            // of 1.5, a shark near 15 drops straight to 10.
            controls.currSpeed = base;
        }
    } else if (!isLunging) {
        controls.currSpeed = base;
    }
}

void Player::SwimBlend() {
    Animator* animator = AnimatorOf(skinRefs);
    if (!animator)
        return;
    const float d = Dot(Object().Right(), movControls.desiredVelocity.Normalized());
    // The power works on the size alone and the sign is put back after, since a negative base with
    // a fractional power has no real result. With a power of 2, -0.5 becomes -0.25.
    const float bend = std::copysign(std::pow(std::abs(d), movControls.turnBlendPower), d);
    animator->SetFloat("XDIR", Lerp(animator->Float("XDIR"), bend, bendFollow));
}

void Player::OnFrame() {
    if (skinRefs)
        TryLunge();
}

void Player::TryLunge() {
    if (isLunging || lungeIsCoolingDown || currentHealth <= 0 || !currSharkInfo)
        return;
    const SceneObject& shark = Object();
    // Bigger sharks look further ahead: a distance of 3 at size 2 gives a reach of 6.
    const float reach = lungeableDetectionDistance * static_cast<float>(currSharkInfo->size);
    const std::optional<RayHit> hit = Physics::CastRay(shark.Position(), shark.Forward(), reach);
    if (!hit || !hit->collider || hit->collider->Object().tag == "HitBox")
        return;
    const auto* pickup = hit->collider->Object().Root().Find<PickUp>();
    if (pickup && pickup->isLungeable && GetLevel() >= pickup->levelRequirement)
        lungeRoutine = Start(LungeRoutine());
}

Routine Player::DashProfile(LungeDashSettings profile) {
    isLunging = true;
    if (Animator* animator = AnimatorOf(skinRefs))
        animator->SetTrigger("DASH");
    // With a base of 10, a speedMult of 3 and 4 frames, the speeds are 15, 20, 25 and 30.
    // BaseSpeed is read again each frame, so a level gained during the dash counts at once.
    for (int32_t k = 1; k <= profile.easeInFrames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(profile.easeInFrames);
        movControls.currSpeed = Lerp(BaseSpeed(), profile.speedMult * BaseSpeed(), t);
        co_await NextFrame{};
    }
    movControls.currSpeed = profile.speedMult * BaseSpeed();
    co_await WaitForFrames(profile.holdFrames);
    movControls.currSpeed = BaseSpeed();
    for (int32_t k = 1; k <= profile.easeOutFrames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(profile.easeOutFrames);
        movControls.currSpeed = Lerp(profile.speedMult * BaseSpeed(), BaseSpeed(), t);
        co_await NextFrame{};
    }
    // Raised before isLunging drops, so TryLunge finds no gap between the dash and its cooldown.
    lungeIsCoolingDown = true;
    isLunging = false;
}

Routine Player::Cooldown(int32_t frames) {
    lungeIsCoolingDown = true;
    co_await WaitForFrames(frames);
    lungeIsCoolingDown = false;
}

Routine Player::LungeRoutine() {
    isLunging = true;
    if (lungeSFX)
        lungeSFX->Play();
    co_await DashProfile(lungeInfo);
    isLunging = false;
    co_await Cooldown(lungeInfo.cooldownFrames);
}

Routine Player::SuperDashRoutine() {
    isSuperDashing = true;
    if (dashSFX)
        dashSFX->Play();
    co_await DashProfile(dashInfo);
    isSuperDashing = false;
    co_await Cooldown(dashInfo.cooldownFrames);
}

// The stopped routines do not reach their own closing lines, so the flags, the speed and the
// cooldown are settled here.
void Player::CutLungeShort() {
    lungeRoutine.Stop();
    superDashRoutine.Stop();
    isLunging = false;
    isSuperDashing = false;
    movControls.currSpeed = BaseSpeed();
    // A cooldown left from an earlier cut would otherwise clear the flag before this one has run
    // out.
    cooldown.Stop();
    cooldown = Start(Cooldown(lungeInfo.cooldownFrames));
}

void Player::OnActionPointsChanged(const int32_t& /*points*/) {
    // While isArmed is set, further changes of the points add no second handler.
    if (isArmed || !actionPoints || !actionPoints->AtCapacity() || !joystick)
        return;
    joystick->DoubleTapped.Add(this, &Player::OnDoubleTapped);
    isArmed = true;
}

// Each filling buys one super dash: the handler takes itself off and the points are emptied, so
// they must reach capacity again to arm the next.
void Player::OnDoubleTapped() {
    if (!isArmed)
        return;
    isArmed = false;
    if (joystick)
        joystick->DoubleTapped.Remove(this, &Player::OnDoubleTapped);
    if (actionBarView)
        actionBarView->ResetFill(0);
    if (actionPoints)
        actionPoints->Reset();
    superDashRoutine = Start(SuperDashRoutine());
}
