/*
 * Runs a coin from activation until it sinks or is collected; both ends deactivate it. Each
 * activation starts Sink afresh, so a reused coin gets its full time afloat. Collecting publishes
 * the coin's value as an event and leaves the counting to whoever receives it.
 */
#include "mordaxmode/actors/Coin.h"

#include "meta/challenges/DailyChallengeActor.h"
#include "meta/services/Vibrations.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/PoolIds.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

namespace {

constexpr float sinkDepth = 10;

} // namespace

void Coin::OnWake() {
    dailyChallengeActor = Object().Find<DailyChallengeActor>();
}

void Coin::OnStart() {
    GameEvents::Receive<MordaxModeEvents::LevelUp>().Subscribe(this, &Coin::OnLevelUp);
    vfxId = PoolIds::IdOf(vfx_pickedUp);
}

void Coin::OnEnable() {
    Start(Sink());
}

void Coin::ScaleWithGrowth(float newSize, float oldSize) {
    // Growth from size 2 to 3 multiplies the current scale by 1.5, so oldSize must not be 0.
    Object().SetLocalScale(Object().LocalScale() * (newSize / oldSize));
}

void Coin::OnLevelUp(const MordaxModeEvents::LevelUp& levelUp) {
    ScaleWithGrowth(levelUp.newSize, levelUp.oldSize);
}

Routine Coin::Sink() {
    co_await Seconds(lifeTime);
    // Read after the wait, so the coin sinks from wherever it has drifted or landed by then.
    const Vec3 origin = Object().Position();
    const Vec3 end = origin - Vec3{0, sinkDepth, 0};
    for (float elapsed = 0; elapsed <= timeToSink; elapsed += Time::Delta()) {
        Object().SetPosition(Lerp(origin, end, elapsed / timeToSink));
        co_await NextFrame();
    }
    Object().SetActive(false);
}

void Coin::OnTriggerBegin(Collider& other) {
    // Roots are compared, so a collider anywhere below the shark's object collects the coin.
    const Player* shark = MordaxModeManager::player->Get();
    if (!shark || &other.Object().Root() != &shark->Object())
        return;
    Vibrations::Haptic(hapticType);
    GameEvents::Publish(GameEvents::CoinUpdate{coinValue});
    PoolIds::PlaceEffect(vfx_pickedUp, vfxId, Object().Position());
    if (pickedUpSFX)
        pickedUpSFX->Play(); // It rings out after the coin has gone.
    Object().SetActive(false);
}
