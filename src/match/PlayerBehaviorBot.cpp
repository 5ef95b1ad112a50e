#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "match/bonusboat/BonusBoatBehavior.h"
#include "platform/math/Quat.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

// The bot: it wanders between random points of the stage and now and then heads for what its radar picked. The
// owner's tick moves it forward as it does every uncontrolled avatar, so it plays by the players' rules.

namespace {

constexpr float nearestPoint = 5;  // A new wandering point is never closer than this.
constexpr float pointReached = 1;  // Close enough to the point to choose the next.
constexpr float botTurnRate = 2;   // Share of the way to the heading turned each second.
constexpr float minLegSeconds = 1; // How long it heads for one point, drawn between these.
constexpr float maxLegSeconds = 3;

} // namespace

void PlayerBehavior::StartBot() {
    botMovement.Stop();
    botMovement = Start(BotMovement());
}

Routine PlayerBehavior::BotMovement() {
    RandomSource& random = GameRandom();
    SceneObject& avatar = Object();
    while (true) {
        Vec3 point;
        do
            point = random.InsideUnitSphere().WithY(0) * botWanderRadius;
        while (Distance(avatar.Position(), point) < nearestPoint);

        Vec3 heading = point - avatar.Position();
        float remaining = random.Float(minLegSeconds, maxLegSeconds);
        float distance = Distance(avatar.Position(), point);
        while (remaining >= 0 && distance >= pointReached) {
            movControls.oldMovDir = movControls.newMovDir;
            if (radar && radar->botTarget.HasTarget())
                heading = radar->botTarget.Object()->Position() - avatar.Position();
            heading.y = 0;
            // On top of its target it keeps the heading that it has.
            if (heading != Vec3::zero)
                avatar.SetRotation(Slerp(avatar.Rotation(), Quat::LookRotation(heading), botTurnRate * Time::Delta()));
            movControls.newMovDir = avatar.Forward();
            movControls.desiredVelocity = heading.Normalized() * movControls.currSpeed;
            remaining -= Time::Delta();
            // The leg still ends at its point, even while a target steers it elsewhere.
            distance = Distance(avatar.Position(), point);
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

void PlayerBehavior::BotSensed(Collider& other) {
    if (!radar || !Entity().IsAttached())
        return;
    Radar& gun = *radar;
    if (gun.botTarget.HasTarget())
        return;
    SceneObject& object = other.Object();
    Handle<SceneObject> pickup;
    Handle<PlayerBehavior> prey;
    if (!State().PlayerInfo.IsShark) {
        if (object.tag == "PickUp" || object.Find<BonusBoatBehavior>())
            pickup = object;
    } else {
        prey = object.FindInParents<PlayerBehavior>();
    }
    if (!pickup && !prey)
        return;
    if (gun.botPickup > 0) {
        --gun.botPickup;
        return;
    }
    gun.botTarget.pu = pickup;
    gun.botTarget.pb = prey;
    // One timer for one target: an older one would cut the new chase short.
    forgetTimer.Stop();
    forgetTimer = Start(ForgetTarget());
}

Routine PlayerBehavior::ForgetTarget() {
    float budget = botTargetSeconds;
    while (radar && radar->botTarget.HasTarget() && budget >= 0) {
        budget -= Time::Delta();
        co_await NextFrame();
    }
    if (!radar)
        co_return;
    radar->botTarget.Clear();
    radar->BotPickupCheck();
}
