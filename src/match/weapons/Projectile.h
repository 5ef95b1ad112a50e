#pragma once

#include "platform/replication/NetEntity.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class PlayerBehavior;
class Radar;

// A bullet of a boat's gun. Every device flies its own copies; what it meets there shows the hit, and only the host's
// contact takes health and gives score. It flies straight along its forward axis and is gone after `lifetime`.
class Projectile : public Component {
public:
    static constexpr double lifetime = 5; // Seconds.

    float speed = 0;            // World units a second; the shooter's boat row gives it at start.
    Handle<NetEntity> owner;    // The shooter's entity.
    bool isSkillBullet = false; // The heavy shot, whose template damage grows with the shooter's level.
    int damage = 0;             // Set on the template for skill bullets; worked out at start for all.
    Handle<Radar> radar;        // The gun that fired it.
    Template onHitVFX;          // Left where it hits.
    Handle<PlayerBehavior> pb;  // The shooter.

    void OnStart() override;

    // Whether a hit on `target` counts: only the living Mordax is hurt, and never by its own bullets, which may
    // still be in the air when their shooter becomes Mordax.
    bool CountsOn(const PlayerBehavior& target) const;

private:
    void OnFrame() override;
};
