#pragma once

#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

class Collider;
class PositionConstraint;
class SphereCollider;

// The run's one magnet. While the magnet power-up is on it sits on the shark and pulls coins, power-ups and the
// sunken chest in; a pulled object keeps none of its own routines, so a coin stops sinking and a power-up or the chest
// stays until it is taken. It grows with the shark whether it is on or off.
class Magnet : public Component {
public:
    Curve animCurve{{0, 0}, {0.5f, 1, Ease::In}}; // Pull progress over the seconds since a pull began.
    bool magnetizePowerUp = true;                 // Power-ups are pulled too.
    Handle<PositionConstraint> constraint;        // Found when it starts.
    Handle<SphereCollider> coll;                  // Found when it starts: the pull zone, enabled only while on.
    Handle<SceneObject> vfx;                      // Shown while on.

    // The handlers of MagnetActivated, MagnetDeactivated and LevelUp.
    void InitMagnet(Handle<SceneObject> target);
    void Deactivate();
    void ResizeMagnet(float oldSize, float newSize);

    void OnStart() override;

private:
    Routine Follow(Handle<SceneObject> target);
    Routine Pull(Handle<SceneObject> pulled);
    void OnZoneEntered(Collider& other);
};
