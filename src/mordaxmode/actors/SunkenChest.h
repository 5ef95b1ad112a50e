#pragma once

#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/scene/Component.h"

#include <memory>

class Animator;
class BoxCollider;
class Collider;
struct SunkenChestConfig;

// The one chest of a run. The chest spawner makes it once, hidden, and shows it where a pickup died when its chance
// comes up; it can be taken after a short wait and sinks again a few seconds later. Taken by the shark, it stores the
// moment from which the lobby may open it and tells the run.
class SunkenChest : public Component {
public:
    // The moment from which the found chest may be opened, in 100-nanosecond ticks since 1 January of year 1 on the
    // device's local clock, as decimal text.
    static constexpr const char* unlockKey = "SunkenChest";
    // The lobby's flag that its chest has played its arrival; a new chest plays it again.
    static constexpr const char* lobbyAnimKey = "SunkenChestAnim";

    std::shared_ptr<const SunkenChestConfig> sunkenChestConfig;
    float lifetime = 4;              // Seconds that it stays takeable.
    Handle<SceneObject> model;       // Shown only while the chest is out.
    float waitTimer = 2;             // Seconds after it shows before it can be taken.
    Handle<Animator> animator;       // Found when it starts; plays "Reset".
    Handle<BoxCollider> boxCollider; // Found when it starts: the take trigger, enabled only while takeable.

    // Shows the chest where it now stands, takeable for a while.
    void Reset();

    void OnStart() override;
    void OnTriggerBegin(Collider& other) override;

private:
    Routine StayAWhile();
    void OnLevelUp(const MordaxModeEvents::LevelUp& levelUp);
};

// The unlock moment of a chest that takes `minutes` to open, taken now: the current local time in minutes plus those,
// in ticks, to the millisecond.
int64_t ChestUnlockTicks(float minutes);
