#pragma once

#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"

// Carries its object along in the physics step. Contacts need no body, and do not push one.
class RigidBody final : public Component {
public:
    Vec3 velocity; // World units a second.
    Vec3 gravity;  // Added to the velocity each second.

    void OnEnable() override { Bodies::Join(*this); }

private:
    using Bodies = Roster<RigidBody, Phase::Physics>;
    friend Bodies;

    void Advance();
};
