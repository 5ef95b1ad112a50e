/*
 * Keeps a list of allowed objects in step with the trigger's entries and exits and with published
 * deaths, and answers queries from it. OnEntered and OnExited change the list before they raise
 * the events, so a listener already sees the new state. Entries are handles whose object may be
 * gone, so the queries for the player and for other targets test each one before using it.
 */
#include "mordaxmode/actors/RadarDetector.h"

#include "mordaxmode/actors/PickUp.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <limits>

namespace {

bool IsPlayer(const Handle<SceneObject>& entry) {
    return entry && entry->Find<IPlayer>();
}

} // namespace

void RadarDetector::OnWake() {
    entitiesInsideBounds.clear();
    if (triggerCol) {
        triggerCol->triggerBegan.Add(this, &RadarDetector::OnEntered);
        triggerCol->triggerEnded.Add(this, &RadarDetector::OnExited);
    }
}

void RadarDetector::OnStart() {
    GameEvents::Receive<GameEvents::Death>().Subscribe(this, &RadarDetector::OnDeath);
}

// A radar that goes back to its pool hears no exits of what was inside it, and what is inside when it comes back
// enters afresh, so it starts its next life with an empty list.
void RadarDetector::OnDisable() {
    // Clears silently: no TargetRemoved or playerExit is raised for what was still listed.
    entitiesInsideBounds.clear();
}

void RadarDetector::OnEnd() {
    if (triggerCol) {
        triggerCol->triggerBegan.Remove(this, &RadarDetector::OnEntered);
        triggerCol->triggerEnded.Remove(this, &RadarDetector::OnExited);
    }
}

bool RadarDetector::IsAllowed(PickupType type) const {
    return std::ranges::find(allowedTargets, type) != allowedTargets.end();
}

bool RadarDetector::IsListed(const SceneObject& object) const {
    return std::ranges::any_of(entitiesInsideBounds,
                               [&](const Handle<SceneObject>& entry) { return entry.Get() == &object; });
}

bool RadarDetector::Unlist(const SceneObject& object) {
    const auto found = std::ranges::find_if(entitiesInsideBounds,
                                            [&](const Handle<SceneObject>& entry) { return entry.Get() == &object; });
    if (found == entitiesInsideBounds.end())
        return false;
    entitiesInsideBounds.erase(found);
    return true;
}

void RadarDetector::OnEntered(Collider& other) {
    SceneObject& object = other.Object();
    // The PickUp must sit on the same object as the collider that entered, since parents are not
    // searched. IsListed keeps one entry per pickup when it enters again.
    if (const auto* pickup = object.Find<PickUp>(); pickup && !IsListed(object) && IsAllowed(pickup->pickupType)) {
        entitiesInsideBounds.emplace_back(object);
        TargetAdded.Invoke();
    }
    if (const auto* player = object.Find<IPlayer>(); player && IsAllowed(player->Type())) {
        entitiesInsideBounds.emplace_back(object);
        TargetAdded.Invoke();
        // Listeners get the root, while the list holds the object that carries the collider.
        playerEnter.Invoke(object.Root());
    }
}

void RadarDetector::OnExited(Collider& other) {
    SceneObject& object = other.Object();
    // A pickup that OnDeath has already taken off is no longer listed, so a later exit raises no
    // second TargetRemoved.
    if (const auto* pickup = object.Find<PickUp>(); pickup && IsListed(object) && IsAllowed(pickup->pickupType)) {
        Unlist(object);
        TargetRemoved.Invoke();
    }
    if (const auto* player = object.Find<IPlayer>(); player && IsAllowed(player->Type())) {
        Unlist(object);
        TargetRemoved.Invoke();
        playerExit.Invoke();
    }
}

// Each subscribed radar hears of each death, whoever the victim is; Unlist returns false where the
// victim was not inside, and no event follows.
void RadarDetector::OnDeath(const GameEvents::Death& death) {
    if (death.victim && Unlist(*death.victim))
        TargetRemoved.Invoke();
}

SceneObject* RadarDetector::GetPlayerTarget() const {
    const auto found = std::ranges::find_if(entitiesInsideBounds, IsPlayer);
    return found == entitiesInsideBounds.end() ? nullptr : found->Get();
}

bool RadarDetector::HasAnyTarget() const {
    return std::ranges::any_of(entitiesInsideBounds,
                               [](const Handle<SceneObject>& entry) { return entry && !IsPlayer(entry); });
}

SceneObject* RadarDetector::GetClosestTarget() const {
    SceneObject* closest = nullptr;
    // Starting at infinity lets the first usable entry win. With distances 5, 3 and 3 the second
    // is kept, as an equal distance does not replace it.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Handle<SceneObject>& entry : entitiesInsideBounds) {
        if (!entry || IsPlayer(entry))
            continue;
        const float distance = Distance(entry->Position(), Object().Position());
        if (distance < nearest) {
            nearest = distance;
            closest = entry.Get();
        }
    }
    return closest;
}

// Draws from the whole list, the player included. An entry whose object is gone can be drawn as
// well, so the result may be null even when the list is not empty.
SceneObject* RadarDetector::GetRandomTarget() const {
    if (entitiesInsideBounds.empty())
        return nullptr;
    return GameRandom().Pick(entitiesInsideBounds).Get();
}
