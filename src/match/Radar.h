#pragma once

#include "platform/scene/Component.h"

class Collider;
class PlayerBehavior;
class SceneObject;

// The boat's gun and target sensor, a trigger child of the avatar. It aims at the Mordax that it sees, and for a bot
// it also picks what to chase.
class Radar : public Component {
public:
    // What a bot chases: a pickup or the bonus boat (`pu`), or an avatar (`pb`); at most one is set.
    struct BotTarget {
        Handle<SceneObject> pu;
        Handle<PlayerBehavior> pb;

        // A pickup while it exists; an avatar while it is not knocked out.
        bool HasTarget() const;
        SceneObject* Object() const;
        void Clear() {
            pu = nullptr;
            pb = nullptr;
        }
    };

    Handle<PlayerBehavior> enemyShark; // The Mordax in range, if any.
    int evo = 1;                       // The gun of the boat's model stage: 1 to 3.
    // The difficulty of a bot: it lets a number of candidates pass, drawn around the ratio, before it locks on.
    int botPickupRatio = 0;
    int botPickupRatioDisplacement = 0;
    int botPickup = 0;
    BotTarget botTarget;

    void SetBotDifficulty(int ratio, int displacement);
    // Looks again at what is inside the sensor, as when it comes back from a respawn.
    void CheckEntitiesInBounds();
    // The sensor's own collider; a guest switches it back on after a respawn.
    Collider* SensorCollider() const;
};
