#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

class Collider;
class NetEntity;
class PlayerBehavior;
class SceneObject;

// The boat's gun and target sensor, a trigger child of the avatar. Every device runs its own: it fires at the Mordax
// (or the opening shark) inside the sensor by itself, faster as the boat evolves, and fires the heavy shot when the
// player spends a full action bar. For a bot it also picks what to chase.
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

    Handle<SceneObject> enemyShark;               // What the gun aims at: Mordax or the opening shark.
    std::vector<Template> bullet;                 // One for each shoot point; none makes it a sensor only.
    std::vector<Handle<SceneObject>> shootPoints; // Muzzles; 0 is the main one. Guns that evolve need three.
    Template heavyBullet;
    Template heavyMuzzleFireVFX; // Made under the radar for each heavy shot.
    // The difficulty of a bot: it lets a number of candidates pass, drawn around the ratio, before it locks on.
    int botPickupRatio = 0;
    int botPickupRatioDisplacement = 0;
    Handle<PlayerBehavior> owner; // The avatar that carries it; found among the parents when the template leaves it.
    BotTarget botTarget;
    float waitTime = 1; // Seconds between shots of the first gun; the later guns divide it by `evo`.
    int evo = 1;        // The gun of the boat's model stage: 1 to 3. It never goes back.
    int botPickup = 0;  // Candidates that the bot still lets pass.
    // The other avatars whose colliders are inside the sensor, once for each collider.
    std::vector<Handle<NetEntity>> entitiesInsideBounds;

    // Fires the heavy shot at what this device's off-screen pointer tracks. False, and nothing fired, without a
    // pointer or a target, or while the owner is knocked out or is Mordax.
    bool HeavyShot();
    // One bullet from `from`, turned toward `target`.
    void Fire(const Template& bulletTemplate, const SceneObject& target, Vec3 from);
    // Aims again at a Mordax that is still inside the sensor, as when the boat comes back from a respawn.
    void CheckEntitiesInBounds();

    void SetBotDifficulty(int ratio, int displacement);
    // Draws how many candidates the bot lets pass: from ratio - displacement up to, without, ratio + displacement.
    void BotPickupCheck();

    // The sensor's own collider; a guest switches it back on after a respawn.
    Collider* SensorCollider() const;

    void OnWake() override;
    void OnStart() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

private:
    Routine ShootAtShark();
    bool IsOwnerDisabled() const;
};
