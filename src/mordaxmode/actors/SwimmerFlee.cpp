/*
 * Turns a swimmer away from the shark and moves its root object frame by frame along its own
 * forward direction. The trigger and Flee both start Burst, whose three loops share one rule: as
 * soon as SwimAhead meets the mesh's edge, the remaining phases are skipped. isFleeing keeps the
 * trigger from starting a second burst, and the end of a burst or a new enabling clears it.
 */
#include "mordaxmode/actors/SwimmerFlee.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "ui/audio/RandomizePitch.h"

// A swimmer from the pool may have been eaten mid-burst; it starts again at rest.
void SwimmerFlee::OnEnable() {
    isFleeing = false;
}

void SwimmerFlee::OnTriggerBegin(Collider& other) {
    if (other.Object().tag != "Player" || isFleeing)
        return;
    SceneObject& swimmer = Object().Root();
    swimmer.LookAt(other.Object().Position().WithY(swimmer.Position().y));
    // Half a turn about the zone: its back to the shark.
    const Quat halfTurn = Quat::AngleAxis(180, Vec3::up);
    // Read after LookAt, since turning the root can carry the zone with it. A swimmer one unit to
    // the left of this pivot ends one unit to its right.
    const Vec3 pivot = Object().Position();
    swimmer.SetPosition(pivot + halfTurn * (swimmer.Position() - pivot));
    swimmer.SetRotation(halfTurn * swimmer.Rotation());
    if (animator)
        animator->SetTrigger("Swim");
    if (screams)
        screams->PlaySound();
    // Set before the burst starts, since a burst of no length ends inside Start and clears it.
    isFleeing = true;
    Start(Burst());
}

void SwimmerFlee::Flee() {
    Start(Burst());
}

bool SwimmerFlee::SwimAhead(float distance) {
    SceneObject& swimmer = Object().Root();
    const Vec3 from = swimmer.Position();
    const Vec3 to = from + swimmer.Forward() * distance;
    if (const auto edge = Navigation::CastRay(from, to)) {
        swimmer.SetPosition(edge->point.WithY(from.y));
        return false;
    }
    swimmer.SetPosition(to);
    return true;
}

// With the defaults a burst covers about 1 + 4 + 1 = 6 units. A phase of zero length skips its
// loop, so its duration is never a divisor of zero.
Routine SwimmerFlee::Burst() {
    bool onMesh = true;
    for (float elapsed = 0; onMesh && elapsed < fleeEaseInDuration; co_await NextFrame()) {
        const float dt = Time::Delta();
        elapsed += dt;
        onMesh = SwimAhead(Lerp(0, speed, elapsed / fleeEaseInDuration) * dt);
    }
    for (float elapsed = 0; onMesh && elapsed < fleeHoldDuration; co_await NextFrame()) {
        const float dt = Time::Delta();
        elapsed += dt;
        onMesh = SwimAhead(speed * dt);
    }
    for (float elapsed = 0; onMesh && elapsed < fleeEaseOutDuration; co_await NextFrame()) {
        const float dt = Time::Delta();
        elapsed += dt;
        onMesh = SwimAhead(Lerp(speed, 0, elapsed / fleeEaseOutDuration) * dt);
    }
    if (animator)
        animator->SetTrigger("Idle");
    isFleeing = false;
}

Routine SwimmerFlee::Swim() {
    for (float elapsed = 0; elapsed < fleeHoldDuration; elapsed += Time::Delta()) {
        Object().SetPosition(Object().Position() + Object().Forward() * (speed * Time::Delta()));
        co_await NextFrame();
    }
}
