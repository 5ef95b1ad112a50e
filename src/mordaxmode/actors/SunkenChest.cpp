/*
 * Runs one appearance of the chest as a timed routine and handles its being taken. OnStart finds
 * the collider and the animator, and Reset and the trigger then work on them. The collider's
 * enabled state alone says whether the chest can be taken. A take stores the unlock moment and
 * publishes to the run before the object is switched off.
 */
#include "mordaxmode/actors/SunkenChest.h"

#include "core/settings/Prefs.h"
#include "meta/challenges/DailyChallengeActor.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace {

constexpr double ticksPerMinute = 600'000'000;
constexpr double ticksPerMillisecond = 10'000;

} // namespace

int64_t ChestUnlockTicks(float minutes) {
    const double unlockMinutes = static_cast<double>(DateTime::Now().Ticks()) / ticksPerMinute + minutes;
    const double milliseconds = std::nearbyint(unlockMinutes * ticksPerMinute / ticksPerMillisecond);
    // The last step multiplies integers, because present tick counts, about 6.4e17, lie beyond
    // 2^53, up to which a double holds each whole number.
    return static_cast<int64_t>(milliseconds) * static_cast<int64_t>(ticksPerMillisecond);
}

void SunkenChest::OnStart() {
    boxCollider = Object().FindInChildren<BoxCollider>(Inactive::Include);
    animator = Object().FindInChildren<Animator>(Inactive::Include);
    GameEvents::Receive<MordaxModeEvents::LevelUp>().Subscribe(this, &SunkenChest::OnLevelUp);
}

void SunkenChest::OnLevelUp(const MordaxModeEvents::LevelUp& levelUp) {
    Object().SetLocalScale(0.5f * levelUp.newSize);
}

void SunkenChest::Reset() {
    model->SetActive(true);
    if (animator)
        animator->SetTrigger("Reset");
    Start(StayAWhile());
}

// The lifetime counts from the end of the wait, so with the defaults the chest is visible for 2 +
// 4 = 6 seconds.
Routine SunkenChest::StayAWhile() {
    co_await Seconds(waitTimer);
    boxCollider->SetEnabled(true);
    co_await Seconds(lifetime);
    boxCollider->SetEnabled(false);
    model->SetActive(false);
}

void SunkenChest::OnTriggerBegin(Collider& other) {
    if (!other.Object().Root().Find<Player>() || !boxCollider || !boxCollider->IsEnabled())
        return;
    const SunkenChestData& kind = sunkenChestConfig->GetChest(SunkenChestConfig::randomChest);
    Prefs::DeleteKey(lobbyAnimKey);
    Prefs::SetString(unlockKey, std::to_string(ChestUnlockTicks(kind.time)));
    GameEvents::Publish(GameEvents::SunkenChest{});
    if (const auto* actor = Object().Find<DailyChallengeActor>())
        actor->PublishEvent();
    Object().SetActive(false);
}
