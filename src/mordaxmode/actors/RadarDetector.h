#pragma once

#include "mordaxmode/actors/PickupType.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

#include <vector>

class Collider;

// A trigger zone that lists what of the allowed kinds is inside it: pickups by their root, the shark by the object
// of its controller. A hunter steers and shoots by it.
class RadarDetector : public Component {
public:
    std::vector<PickupType> allowedTargets;
    std::vector<Handle<SceneObject>> entitiesInsideBounds; // In the order they came in.
    Handle<Collider> triggerCol;                           // The zone.

    Event<Handle<SceneObject>> playerEnter; // With the shark's root object, each time the shark comes in.
    Event<> playerExit;
    Event<> TargetAdded, TargetRemoved; // After each addition and each removal.

    void SetAllowedTargets(std::vector<PickupType> list) { allowedTargets = std::move(list); }

    // The first listed object that is the player; null when there is none.
    SceneObject* GetPlayerTarget() const;
    bool HasPlayerTarget() const { return GetPlayerTarget() != nullptr; }
    // Whether anything but the player is listed.
    bool HasAnyTarget() const;
    // Of the listed objects that are not the player, the nearest to the radar; the first of equals. Null for none.
    SceneObject* GetClosestTarget() const;
    // A listed object drawn uniformly; null for none.
    SceneObject* GetRandomTarget() const;
    const std::vector<Handle<SceneObject>>& GetAllEntities() const { return entitiesInsideBounds; }

    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnEnd() override;

private:
    void OnEntered(Collider& other);
    void OnExited(Collider& other);
    void OnDeath(const GameEvents::Death& death);
    bool IsAllowed(PickupType type) const;
    bool IsListed(const SceneObject& object) const;
    // Takes one entry of the object off the list; false when it was not listed.
    bool Unlist(const SceneObject& object);
};
