/*
 * Builds a rig of joints above the camera and moves each joint for one purpose: the pivot follows
 * the target frame by frame, while zooms and pull-backs slide the upper arm. Eased moves run as
 * routines that first play the zoom animation and wait for its end; the instant pull-back skips
 * both. Shakes only set a trigger on the animator.
 */
#include "ui/match/FollowCam.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void FollowCam::OnWake() {
    SceneObject& newPivot = SceneObject::Create("CameraPivot");
    SceneObject& newLowerArm = newPivot.AddChild("CameraLowerArm", {.position = initCamOffset, .rotation = initCamRot});
    SceneObject& newUpperArm = newLowerArm.AddChild("CameraUpperArm");
    pivot = newPivot;
    lowerArm = newLowerArm;
    upperArm = newUpperArm;

    // The camera keeps its own rotation, so the scene gives it the arm's.
    Object().SetParent(newUpperArm, Keep::World);
    // The offset sits on the lower arm, so the camera itself must be at the upper arm's origin.
    Object().SetLocalPosition({});
    animator = Object().Find<Animator>();
}

void FollowCam::OnStart() {
    Start(Follow());
}

Routine FollowCam::Follow() {
    // The target may be set after the start, so the routine waits for one. The loop ends once the
    // target or pivot is gone, and only OnStart starts it.
    co_await Until{[this] { return static_cast<bool>(target); }};
    // Per frame and not scaled by time, so the trailing distance depends on the frame rate.
    while (pivot && target) {
        // With a lerpAmount of 0.5, a gap of 8 units shrinks to 4, 2, then 1.
        lastPivotPos = lastPivotPos + (target->Position() - lastPivotPos) * lerpAmount;
        pivot->SetPosition(lastPivotPos);
        co_await NextFrame();
    }
}

// The goal is worked out from zOffset at the call, before the wait for the animation.
void FollowCam::AddToOffset(float, float, float z) {
    Start(LerpOffsets(zOffset + z));
}

void FollowCam::AddSetOffset() {
    Start(LerpOffsets(zOffset - 20));
}

Routine FollowCam::AwaitZoomAnimation() {
    SetTrigger("CamZoom");
    co_await Until{[this] { return didZoomAnim; }};
    didZoomAnim = false;
}

Routine FollowCam::LerpOffsets(float newOffZ) {
    co_await AwaitZoomAnimation();
    for (float perc = 0; perc < 1;) {
        perc += Time::Delta();
        // The start moves along with zOffset: going from 0 to -20 in frames of 0.25 seconds gives
        // -5, -12.5, -18.125 and -20.
        zOffset = Lerp(zOffset, newOffZ, perc);
        if (upperArm)
            upperArm->SetLocalPosition({0, 0, zOffset});
        if (perc < 1)
            co_await NextFrame();
    }
}

void FollowCam::PullBack() {
    Start(PullBackByHelper(camPullBackAmount));
}

void FollowCam::PullBackBy(float num) {
    Start(PullBackByHelper(num));
}

Routine FollowCam::PullBackByHelper(float num) {
    co_await AwaitZoomAnimation();
    if (!upperArm)
        co_return;
    // Read after the wait, so the pull-back begins where the arm is by then. Both ends stay fixed,
    // which makes the steps even: 20 units take 30 steps of two thirds each, counted in frames and
    // not in seconds. zOffset is left as it was.
    const Vec3 from = upperArm->LocalPosition();
    const Vec3 to = from - Vec3{0, 0, num};
    constexpr int steps = 30;
    for (int k = 1; k <= steps; ++k) {
        // Tested again at each step, as the arm can go away between frames.
        if (!upperArm)
            co_return;
        upperArm->SetLocalPosition(Lerp(from, to, static_cast<float>(k) / steps));
        if (k < steps)
            co_await NextFrame();
    }
}

void FollowCam::PullBackInstant() {
    if (upperArm)
        upperArm->SetLocalPosition(upperArm->LocalPosition() - Vec3{0, 0, camPullBackAmount});
}

void FollowCam::TriggerCamShake(CameraShakeType type) {
    switch (type) {
    case CameraShakeType::Light:
        TriggerLightCamShake();
        break;
    case CameraShakeType::Medium:
        TriggerMediumCamShake();
        break;
    case CameraShakeType::Heavy:
        TriggerHeavyCamShake();
        break;
    }
}

void FollowCam::TriggerLightCamShake() {
    SetTrigger("LightShake");
}

void FollowCam::TriggerMediumCamShake() {
    SetTrigger("MediumShake");
}

void FollowCam::TriggerHeavyCamShake() {
    SetTrigger("HeavyShake");
}

void FollowCam::TriggerCamZoom() {
    SetTrigger("CamZoom");
}

void FollowCam::SetTrigger(std::string_view name) const {
    if (animator)
        animator->SetTrigger(name);
}
