#pragma once

#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <cstdint>
#include <string>

class AudioSource;
class Collider;
class DailyChallengeActor;
enum class HapticType;

// A coin of the run, which a kill scatters and the shark collects. It floats for a while, then sinks and is gone
// unless the shark swims through it first. It grows with the shark, waiting in the pool or not, so that it stays in
// proportion to it. Its sinking and its flight are routines of the coin itself, so stopping its routines (as the
// magnet does) keeps it afloat for good.
class Coin : public Component {
public:
    int32_t coinValue = 1;
    float lifeTime = 6;              // Seconds afloat before it sinks.
    Handle<Collider> col;            // Held for the content; the coin reads nothing of it.
    Template vfx_pickedUp;           // May be empty.
    Handle<AudioSource> pickedUpSFX; // May be missing.
    HapticType hapticType{};
    float timeToSink = 2; // Seconds of sinking, 10 units down.

    std::string vfxId;                               // The pool id of vfx_pickedUp.
    Handle<DailyChallengeActor> dailyChallengeActor; // Held; the run's manager counts the coins for the challenges.

    void ScaleWithGrowth(float newSize, float oldSize);

    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnTriggerBegin(Collider& other) override;

private:
    Routine Sink();
    void OnLevelUp(const MordaxModeEvents::LevelUp& levelUp);
};
