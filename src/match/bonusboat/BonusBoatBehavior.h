#pragma once

#include "match/bonusboat/BonusBoats.h"
#include "match/bonusboat/WaypointsNode.h"
#include "netschema/BonusBoatState.h"
#include "netschema/EntityEventListener.h"
#include "platform/scene/Routine.h"

#include <vector>

class CharacterController;
class Collider;
class PlayerBehavior;
class SphereCollider;

enum class BonusCharacter { Vantry = 0, Pellam = 1, Dastry = 2 };

// The boat that cruises the waypoint loop once a match, fleeing the avatars that come near, until one catches it for
// its points. The host owns and steers it; each device picks the character it shows for itself.
class BonusBoatBehavior : public EntityEventListener<IBonusBoatState> {
public:
    static constexpr float settledAngle = 10; // Degrees; closer than this to the target it stops turning.
    static constexpr float turnRate = 4;      // Share of the remaining turn a second.

    Handle<CharacterController> controller;
    float speed = 0; // Units a second.
    BonusBoats boats;
    Handle<SceneObject> infoDisplay; // The floating name tag; leaves for the scene root at start.
    int score = 0;                   // Points for catching it.
    Handle<SphereCollider> avoidanceSphere;
    BonusCharacter chosenCharacter = BonusCharacter::Vantry;
    std::vector<Handle<PlayerBehavior>> playersToAvoid;
    Handle<SceneObject> playerToAvoid; // The nearest of them, or none.
    Handle<WaypointsNode> CurrentNode;

    int Score() const { return score; }
    SceneObject* InfoDisplay() const { return infoDisplay.Get(); }

    // Host, with the waypoint objects in child order: heads for the nearest and starts steering.
    void GetClosestWaypoint(const std::vector<Handle<SceneObject>>& waypoints);
    void StartMovement();

    // Host: true for the first catch only, so that two contacts in one step do not both pay.
    bool TakePayment();

    // Guests follow the host's placement from the start; the host binds it with the waypoints.
    void Attached() override;
    void OnStart() override;
    void OnEnd() override;
    void SimulateOwner() override;

private:
    void AvoidEnter(Collider& other);
    void AvoidExit(Collider& other);
    Routine Steer();

    bool isPaid = false;
};
