/*
 * Places, moves and ends the opening shark. SetScenario picks the spot, Attached fills in the
 * health and ties the collider's trigger to OnHit, and SimulateOwner swims the circle. The health
 * in the entity's state links the devices: the owner lowers it in OnHit, and LeaveStage runs from
 * a contact that finds it at zero or, on a guest, from the change callback.
 */
#include "match/openingshark/SharkTargetBehavior.h"

#include "core/events/ObservableCollider.h"
#include "match/PlayerBehavior.h"
#include "match/weapons/Projectile.h"
#include "meta/services/Vibrations.h"
#include "platform/math/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void SharkTargetBehavior::SetScenario(SharkScenario scene) {
    if (scene == SharkScenario::firstFive) {
        Object().SetPosition({0, 0, 350});
        ignoreBots = true;
    } else {
        RandomSource& random = GameRandom();
        const float x = static_cast<float>(random.Int(-400, 400));
        const float z = static_cast<float>(random.Int(-400, 400));
        Object().SetPosition({x, 0, z});
    }
    scenario = scene;
    Object().SetRotation(Quat::Euler(0, 90, 0));
}

void SharkTargetBehavior::Attached() {
    SharkState& state = State();
    state.SharkTransform.Bind(Object());
    if (Entity().IsOwner())
        state.Health = startHealth;

    if (sharkCollider) {
        SceneObject& body = sharkCollider->Object();
        ObservableCollider* observer = body.Find<ObservableCollider>();
        // The collider may sit on another object than this component, so its contacts are observed
        // there; an observer that is already present is shared instead of doubled.
        if (!observer)
            observer = &body.Add<ObservableCollider>();
        observer->OnTrigEnter.Add(this, [this](Collider& other) { OnHit(other); });
    }
    // A guest's contact may come before the lethal hit's health does; the update then takes the shark off.
    state.AddCallback("Health", {this, [this](const PropertyChange&) {
                                     if (!Entity().IsOwner() && State().Health <= 0)
                                         LeaveStage();
                                 }});

    movControls.baseSpeed = movControls.currSpeed = config.gameData.Match.shark.baseSpeed;
}

void SharkTargetBehavior::SimulateOwner() {
    if (Entity().IsControlled())
        return;
    const float step = Time::Delta();
    if (controller)
        controller->Move(Object().Forward() * movControls.currSpeed * step);
    else
        Object().SetPosition(Object().Position() + Object().Forward() * movControls.currSpeed * step);
    // The turn follows the move, so a frame's step still uses the old heading. At 65 degrees a
    // second the circle closes in about 5.5 seconds, and its radius is the speed divided by 1.13:
    // a speed of 20 gives about 17.6 units.
    Object().SetRotation(Quat::AngleAxis(turnRate * step, Vec3::up) * Object().Rotation());
    // Height is put back to 0 after the move, so that none gained in one frame carries over into
    // the next.
    Vec3 position = Object().Position();
    position.y = 0;
    Object().SetPosition(position);
    State().XDIR = 0.25f;
}

void SharkTargetBehavior::OnHit(Collider& other) {
    Projectile* projectile = other.Object().Find<Projectile>();
    if (!projectile || !projectile->owner)
        return;
    PlayerBehavior* shooter = projectile->owner->Object().Find<PlayerBehavior>();
    if (!shooter || !shooter->Entity().IsAttached())
        return;
    const PlayerState& shooterState = shooter->State();
    if (shooterState.PlayerInfo.IsDisabled)
        return;

    if (shooter->Entity().HasControl())
        Vibrations::LightVibration();
    // A shooter that cannot move yet (or any more) is outside the match: counting its hits could end the shark
    // during the boost offer, before anybody may become Mordax.
    const bool counts = shooterState.CanMove && (shooter->Entity().IsControlled() || !ignoreBots);
    // From a start of 2, the first counted hit leaves 1 and the second 0. A hit that does not
    // count still shows its effect and uses up the bullet below.
    if (Entity().IsOwner() && counts)
        State().Health = State().Health - 1;

    // The effect needs the bullet's position, so it is made before the bullet is destroyed.
    SceneObject& bullet = projectile->Object();
    if (projectile->onHitVFX)
        projectile->onHitVFX.Instantiate(bullet.Position());
    Destroy(bullet);

    // The owner reads the value it has just written, a guest whatever has reached it so far.
    if (State().Health <= 0) {
        shooter->SetFirstShark();
        LeaveStage();
    }
}

void SharkTargetBehavior::LeaveStage() {
    if (sharkCollider)
        sharkCollider->SetEnabled(false);
    Object().SetActive(false);
}
