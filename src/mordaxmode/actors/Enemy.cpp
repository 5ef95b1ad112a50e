/*
 * Runs a hunter boat as one behaviour routine at a time. Each change in the radar's targets goes
 * through OnTargetsChanged, which compares levels and hands its choice to ChangeBehaviourTo, the
 * one place that starts a routine. The routines steer by giving the navigation agent new
 * destinations, while the cannons follow the radar's player enter and exit signals on their own.
 * Handlers bound in OnWake stay through pooling; those bound through Listen come and go with each
 * activation.
 */
#include "mordaxmode/actors/Enemy.h"

#include "core/io/Log.h"
#include "flow/services/Service.h"
#include "meta/services/Ads.h"
#include "mordaxmode/actors/Cannon.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/actors/RadarDetector.h"
#include "mordaxmode/run/AiQeld.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Trail.h"
#include "platform/scene/Time.h"
#include "ui/match/SkinReferences.h"

void Enemy::OnWake() {
    GameEvents::Receive<GameEvents::GamePaused>().Subscribe(this, &Enemy::OnGamePaused);
    GameEvents::Receive<GameEvents::GameResumed>().Subscribe(this, &Enemy::OnGameResumed);
    GameEvents::Receive<GameEvents::GameOver>().Subscribe(this, &Enemy::OnGameOver);
    if (radar) {
        radar->TargetAdded.Add(this, &Enemy::OnTargetsChanged);
        radar->TargetRemoved.Add(this, &Enemy::OnTargetsChanged);
    }
    if (skinRefs && skinRefs->hitbox)
        skinRefs->hitbox->triggerBegan.Add(this, &Enemy::OnHullEntered);
}

// Deactivation ends the behaviour's routine and empties the radar, so a boat that comes back from the pool would
// keep a behaviour that no longer runs, and would never change it while the shark stays away. Each life therefore
// starts from nothing, in the behaviour for a radar without the shark.
void Enemy::OnEnable() {
    Listen(true);
    // Clearing the current behaviour first gets past the early return in ChangeBehaviourTo, which
    // would otherwise ignore a request for the behaviour that the boat had in its last life.
    currentBehaviour = AiState::None;
    prevBehaviour = AiState::None;
    ChangeBehaviourTo(safetyBehaviour);
}

void Enemy::OnDisable() {
    Listen(false);
}

// Each handler is removed before it is added, so listening twice in a row still leaves one binding
// and one call per signal. The radar and the ad service may each be missing.
void Enemy::Listen(bool listening) {
    if (radar) {
        radar->playerEnter.Remove(this, &Enemy::ShootAtPlayer);
        radar->playerExit.Remove(this, &Enemy::StopShooting);
        if (listening) {
            radar->playerEnter.Add(this, &Enemy::ShootAtPlayer);
            radar->playerExit.Add(this, &Enemy::StopShooting);
        }
    }
    if (Ads* ads = Service::GetAds()) {
        ads->RewardedVideoAdOpen.Remove(this, &Enemy::OnVideoOpened);
        ads->RewardedVideoAdClosed.Remove(this, &Enemy::OnVideoEnded);
        ads->RewardedVideoAdShowFailed.Remove(this, &Enemy::OnVideoEnded);
        if (listening) {
            ads->RewardedVideoAdOpen.Add(this, &Enemy::OnVideoOpened);
            ads->RewardedVideoAdClosed.Add(this, &Enemy::OnVideoEnded);
            ads->RewardedVideoAdShowFailed.Add(this, &Enemy::OnVideoEnded);
        }
    }
}

// The video's pause stopped the routine but kept the behaviour, which starts again from its beginning.
void Enemy::OnVideoEnded() {
    // The behaviour is kept aside because the field must be None for the restart to count as a
    // change. As a result prevBehaviour becomes None, not the behaviour before the video.
    const AiState former = currentBehaviour;
    currentBehaviour = AiState::None;
    ChangeBehaviourTo(former);
}

void Enemy::ChangeBehaviourTo(AiState nextBehaviour) {
    // Radar changes that lead to the same choice leave the routine running, so a wandering boat
    // does not lose the time it has already waited.
    if (nextBehaviour == currentBehaviour)
        return;
    prevBehaviour = currentBehaviour;
    currentBehaviour = nextBehaviour;
    // The old routine ends before the new one starts, so two never steer the agent at once. The
    // handle is then emptied, which is how it stays for AiState::None.
    AIBehaviourRoutine.Stop();
    AIBehaviourRoutine = {};
    switch (nextBehaviour) {
    case AiState::Wander:
        AIBehaviourRoutine = Start(Wander());
        break;
    case AiState::Pursue:
        AIBehaviourRoutine = Start(Pursue());
        break;
    case AiState::Flee:
        AIBehaviourRoutine = Start(Flee());
        break;
    case AiState::None:
        break;
    }
}

// The order matters: the level tests do not look at the radar, so its being without the shark has
// to be settled first. With a requirement of 3, a shark in the radar at level 2 gives the
// threatened behaviour and one at level 4 the danger behaviour. At level 3 neither test holds and
// the boat keeps what it was doing.
void Enemy::OnTargetsChanged() {
    if (IsInSafety())
        ChangeBehaviourTo(safetyBehaviour);
    else if (IsThreatened())
        ChangeBehaviourTo(threatenedBehaviour);
    else if (IsInDanger())
        ChangeBehaviourTo(dangerBehaviour);
}

// Fills both numbers or neither. On false they keep the caller's values, and both level tests then
// come out false.
bool Enemy::CompareLevels(int& sharkLevel, int& requirement) const {
    const PickUp* own = Object().Find<PickUp>();
    const Player* shark = MordaxModeManager::player->Get();
    if (!own || !shark)
        return false;
    sharkLevel = shark->GetLevel();
    requirement = own->levelRequirement;
    return true;
}

bool Enemy::IsInSafety() const {
    return !radar || !radar->HasPlayerTarget();
}

bool Enemy::IsThreatened() const {
    int level = 0, requirement = 0;
    return CompareLevels(level, requirement) && level < requirement;
}

bool Enemy::IsInDanger() const {
    int level = 0, requirement = 0;
    return CompareLevels(level, requirement) && requirement < level;
}

// The wait comes first, so a boat that starts to wander gets its first goal after wanderSeconds.
// The timer restarts only once a goal is found, so the frames spent drawing are added to the wait.
Routine Enemy::Wander() {
    float timer = 0;
    while (true) {
        while (timer < wanderSeconds) {
            co_await NextFrame();
            timer += Time::Delta();
        }
        // One draw a frame until a goal far enough away turns up.
        while (true) {
            const std::optional<Vec3> goal = AiQeld::GetValidPointInNavMesh();
            if (goal && Distance(*goal, Object().Position()) >= wanderReach) {
                // A boat that is off the mesh drops the goal and waits a full turn before the next
                // draw.
                if (agent && agent->IsOnMesh())
                    agent->SetDestination(*goal);
                break;
            }
            co_await NextFrame();
        }
        timer = 0;
    }
}

Routine Enemy::Pursue() {
    while (currentBehaviour == AiState::Pursue) {
        const Player* shark = MordaxModeManager::player->Get();
        switch (vision) {
        case AIVision::Proximity:
            // The shark goes before any other target, even a closer one. Other targets are chased
            // only while the radar is without it, and an empty radar ends the pursuit.
            if (radar && radar->HasPlayerTarget()) {
                if (shark && agent)
                    agent->SetDestination(shark->Object().Position());
            } else if (radar && radar->HasAnyTarget()) {
                if (agent)
                    agent->SetDestination(radar->GetClosestTarget()->Position());
            } else {
                ChangeBehaviourTo(safetyBehaviour);
            }
            break;
        case AIVision::Omniscient:
            if (shark && agent)
                agent->SetDestination(shark->Object().Position());
            break;
        case AIVision::None:
            break;
        }
        // The destination is given again each frame because the target keeps moving.
        co_await NextFrame();
    }
}

Routine Enemy::Flee() {
    while (currentBehaviour == AiState::Flee) {
        // Without the shark in the radar no new destination is set, so the boat carries on to its
        // last refuge.
        if (vision != AIVision::None && radar)
            if (const SceneObject* shark = radar->GetPlayerTarget())
                RunFromTarget(*shark);
        co_await NextFrame();
    }
}

void Enemy::RunFromTarget(const SceneObject& target) {
    const Vec3 position = Object().Position();
    // A boat at (10, 0, 0) with the shark at (7, 0, 0) gets the direction (1, 0, 0), so the search
    // for a walkable point is centred on (14, 0, 0).
    const Vec3 away = (position - target.Position()).Normalized();
    const std::optional<Vec3> refuge =
        Navigation::NearestPoint(position + away * fleeStep, fleeSampleDistance, "Walkable");
    if (refuge && agent)
        agent->SetDestination(*refuge);
}

void Enemy::ShootAtPlayer(Handle<SceneObject> playerObj) {
    for (const Handle<Cannon>& cannon : cannons)
        if (cannon)
            cannon->StartShooting(playerObj);
}

void Enemy::StopShooting() {
    for (const Handle<Cannon>& cannon : cannons)
        if (cannon)
            cannon->StopShooting();
}

void Enemy::ResetTrails() {
    if (skinRefs && skinRefs->foamTrail)
        skinRefs->foamTrail->Clear();
}

// The stick's y becomes the world's z. From (3, 4), with y at 0 and a base speed of 10, the
// velocity is (0.6, 0, 0.8) * 10 = (6, 0, 8): the length of `dir` does not change the speed.
void Enemy::SetNextDirection(Vec2 dir) {
    controls.newMovDir.x = dir.x;
    controls.newMovDir.z = dir.y;
    controls.desiredVelocity = controls.newMovDir.Normalized() * controls.baseSpeed;
}

void Enemy::OnGameOver(const GameEvents::GameOver&) {
    StopShooting();
    // The behaviour routine is not ended here; it is the agent that is told to stop.
    if (agent && agent->IsOnMesh())
        agent->isStopped = true;
    Log::Message("Stopping Enemy Movement", &Object());
    if (radar)
        radar->SetAllowedTargets({});
}

void Enemy::OnHullEntered(Collider& other) {
    // The collider may sit on a child, so the PickUp is looked for on the root. Other pickup types
    // are left alone.
    if (PickUp* swimmer = other.Object().Root().Find<PickUp>(); swimmer && swimmer->pickupType == PickupType::Human)
        swimmer->Eliminate();
}
