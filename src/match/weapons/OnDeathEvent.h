#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

// A trigger that a scene places where avatars go down: it shows a death effect, at its own position and rotation, for
// the avatars that enter it.
class OnDeathEvent : public Component {
public:
    Template sharkDeathVFX; // For Mordax.
    Template boatDeathVFX;  // For a boat that is not knocked out already.

    void OnTriggerBegin(Collider& other) override;
};
