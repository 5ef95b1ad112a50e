#pragma once

#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"

#include <optional>

// Steers its object over the navigation mesh on game time, after the step's routines. An object that is put within
// 20 units of the mesh settles on it; further off, the agent waits. Disabling it forgets its destination.
class NavigationAgent final : public Component {
public:
    float speed = 10;
    float acceleration = 30;
    float turnSpeed = 180; // Degrees a second.
    float stoppingDistance = 0;
    float radius = 2; // Agents edge apart when they are closer than their radii.

    bool isStopped = false; // Brakes, and keeps the destination.
    bool drivesPosition = true, drivesRotation = true;

    bool IsOnMesh() const;

    // Heads for the point of the mesh that is nearest to `point`. Returns false, and changes nothing, off the mesh.
    bool SetDestination(Vec3 point);
    // Nothing once it has arrived.
    std::optional<Vec3> Destination() const;
    void ClearDestination() { path.clear(); }
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    // Puts agent and object down at rest, with no destination. Returns whether that is on the mesh.
    bool Warp(Vec3 point);

    // Where the agent takes itself to be. This parts from its object's position while it does not drive that.
    Vec3 NextPosition() const;
    void SetNextPosition(Vec3 point);

    void OnEnable() override { Agents::Join(*this); }
    void OnDisable() override;

private:
    using Agents = Roster<NavigationAgent, Phase::Animation>;
    friend Agents;

    void Advance();
    Vec3 WantedVelocity();
    Vec3 Separation() const;

    std::optional<Vec3> position; // Only read while the agent does not drive its object's.
    Vec3 velocity;
    std::vector<Vec3> path; // The corners still ahead.
};
