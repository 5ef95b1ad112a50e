/*
 * Turns bus events into a moving pull zone. Activation enables the zone and starts Follow, which
 * keeps it on the target; each coin, power-up or chest that enters then gets a Pull routine of its
 * own. Follow and every Pull belong to this component, so deactivation ends them together.
 */
#include "mordaxmode/actors/Magnet.h"

#include "mordaxmode/actors/Coin.h"
#include "mordaxmode/actors/PowerUp.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/animation/Constraints.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

void Magnet::OnStart() {
    constraint = Object().Find<PositionConstraint>();
    coll = Object().Find<SphereCollider>();
    GameEvents::Receive<MordaxModeEvents::MagnetActivated>().Subscribe(
        this, [this](const MordaxModeEvents::MagnetActivated& on) { InitMagnet(on.target); });
    GameEvents::Receive<MordaxModeEvents::MagnetDeactivated>().Subscribe(
        this, [this](const MordaxModeEvents::MagnetDeactivated&) { Deactivate(); });
    GameEvents::Receive<MordaxModeEvents::LevelUp>().Subscribe(
        this, [this](const MordaxModeEvents::LevelUp& up) { ResizeMagnet(up.oldSize, up.newSize); });
    coll->triggerBegan.Add(this, &Magnet::OnZoneEntered);
}

void Magnet::InitMagnet(Handle<SceneObject> target) {
    // A source that is already set is kept, so a later activation leaves the constraint as it is.
    if (!constraint->source) {
        constraint->source = target;
        constraint->SetEnabled(true);
    }
    if (vfx)
        vfx->SetActive(true);
    coll->SetEnabled(true);
    Start(Follow(target));
}

void Magnet::Deactivate() {
    if (vfx)
        vfx->SetActive(false);
    // This also ends pulls that are under way; what they were moving stays where it had got to.
    StopAllRoutines();
    coll->SetEnabled(false);
}

void Magnet::ResizeMagnet(float oldSize, float newSize) {
    // A local scale of 2 becomes 3 when the size goes from 4 to 6.
    Object().SetLocalScale(Object().LocalScale() * (newSize / oldSize));
}

Routine Magnet::Follow(Handle<SceneObject> target) {
    while (coll && coll->IsEnabled()) {
        if (target) {
            Object().SetPosition(target->Position());
            constraint->offset = {};
        }
        co_await NextFrame();
    }
}

void Magnet::OnZoneEntered(Collider& other) {
    SceneObject& entered = other.Object();
    Component* pulled = entered.Find<Coin>();
    if (!pulled && magnetizePowerUp)
        pulled = entered.Find<PowerUp>();
    if (!pulled)
        pulled = entered.Find<SunkenChest>();
    if (!pulled)
        return;
    // Stopped before the pull starts, so that the object's own movement does not write its
    // position too.
    pulled->StopAllRoutines();
    Start(Pull(entered));
}

Routine Magnet::Pull(Handle<SceneObject> pulled) {
    const Vec3 start = pulled->Position();
    for (float elapsed = 0; pulled && pulled->IsActive(); elapsed += Time::Delta()) {
        // The start is fixed but the end is the magnet's present position, so a pull still arrives
        // while the shark swims on. With the default curve, progress is 0 at first and 1 after
        // half a second.
        pulled->SetPosition(Lerp(start, Object().Position(), animCurve.Evaluate(elapsed)));
        co_await NextFrame();
    }
}
