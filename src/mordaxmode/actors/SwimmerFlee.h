#pragma once

#include "platform/scene/Component.h"

class Animator;
class Collider;
class RandomizePitch;

// Sits on a swimmer's trigger zone. When the shark comes into the zone the swimmer turns its back on it, screams and
// swims off in a short burst (ease in, hold, ease out), then idles again. A burst ends early at the edge of the
// stage's navigation mesh, so that nobody swims up onto the land.
class SwimmerFlee : public Component {
public:
    float fleeEaseInDuration = 0.5f;  // Seconds to full speed.
    float fleeHoldDuration = 1;       // Seconds at full speed.
    float fleeEaseOutDuration = 0.5f; // Seconds to a stop.
    float speed = 4;                  // Units a second at full speed.
    Handle<Animator> animator;        // Triggers "Swim" and "Idle".
    bool isFleeing = false;           // A burst is running.
    Handle<RandomizePitch> screams;

    // A burst straight ahead, without turning, screaming or minding a running one.
    void Flee();
    // The zone itself ahead at full speed for the hold time. Nothing calls it.
    Routine Swim();

    void OnEnable() override;
    void OnTriggerBegin(Collider& other) override;

private:
    Routine Burst();
    // Moves the swimmer ahead; false when it met the edge of the mesh and stays there.
    bool SwimAhead(float distance);
};
