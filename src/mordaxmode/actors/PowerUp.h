#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <string>

class Animator;
class AudioSource;
class Collider;
class DailyChallengeActor;
enum class PowerUpType;

// A power-up that the run drops where a pickup died. It pops up, can be taken once its bounce has played, and
// vanishes if the shark has not touched it within its lifetime. Taken, it tells the run its kind, and the run applies
// the effect. It deactivates its own object when it is done, which frees it for the power-up pool.
class PowerUp : public Component {
public:
    Handle<Collider> coll;    // The trigger that the shark touches.
    Handle<SceneObject> icon; // The picture of its kind.
    PowerUpType powerUpType{};
    Template vfx_pickedUp;           // May be empty.
    Handle<AudioSource> pickedUpSFX; // May be missing.
    float lifetime = 4;              // Seconds from its activation.
    Handle<Animator> animator;       // Plays "BounceUp", whose end calls OnAnimEnded.

    std::string id;    // Its own pool id, by which the run finds copies of its template.
    std::string vfxId; // The pool id of vfx_pickedUp.
    Handle<DailyChallengeActor> dailyChallengeActor;

    // From the end of the bounce on, the shark can take it.
    void OnAnimEnded();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Expire();
    void OnTouched(Collider& other);
};
