#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "platform/math/Quat.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float wanderRadius = 525;              // Every wandering point lies within this of the middle of the arena.
constexpr float nearestPoint = 5;                // A point closer than this to the bot is drawn again.
constexpr float arrived = 1;                     // Within this of its point the bot picks the next.
constexpr float turnShare = 2;                   // Share of the remaining turn a second.
constexpr float shortestLeg = 1, longestLeg = 3; // Seconds toward one point.

} // namespace

void PlayerBehavior::StartBot() {
    Start(BotMovement());
}

// Heads for random points a few seconds each; while the radar holds a target, it steers for that instead.
Routine PlayerBehavior::BotMovement() {
    while (true) {
        RandomSource& random = GameRandom();
        Vec3 point;
        do {
            point = random.InsideUnitSphere().WithY(0) * wanderRadius;
        } while (Distance(Object().Position(), point) < nearestPoint);
        Vec3 heading = point - Object().Position();
        float legTime = random.Float(shortestLeg, longestLeg);
        while (legTime >= 0 && Distance(Object().Position(), point) >= arrived) {
            movControls.oldMovDir = movControls.newMovDir;
            if (radar && radar->botTarget.HasTarget())
                heading = radar->botTarget.Object()->Position() - Object().Position();
            const Vec3 flat = heading.WithY(0);
            if (flat.SqrLength() > 1e-6f)
                Object().SetRotation(Slerp(Object().Rotation(), Quat::LookRotation(flat), turnShare * Time::Delta()));
            movControls.newMovDir = Object().Forward();
            movControls.desiredVelocity = heading.Normalized() * movControls.currSpeed;
            legTime -= Time::Delta();
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}
