/*
 * Moves thrown objects along a sine arc, one position a frame, with sphere colliders switched off
 * for the flight. Both kinds of drop share ArcPoint and the random draws of duration and speed.
 * Pooled objects pass through ThrowFromPool and fly in a routine on one of their own components,
 * where CollidersBack restores the colliders. New copies fly in SimulateProjectile on the spawner,
 * which restores the collider itself after its loop.
 */
#include "mordaxmode/actors/ArcSpawner.h"

#include "match/pickups/PickUpID.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

namespace {

constexpr float arcStart = pi / 6; // The arc begins at sin 30°, half its peak.

// Gives a thrown object its colliders back however its flight ends: on landing, or cut short when the object is
// deactivated or a magnet stops its routines. Otherwise it could never be eaten or collected again.
class CollidersBack {
public:
    explicit CollidersBack(Handle<SceneObject> object) : object(object) {}
    CollidersBack(const CollidersBack&) = delete;
    CollidersBack& operator=(const CollidersBack&) = delete;
    // Runs when the routine's frame is destroyed, whether the routine returned or was stopped
    // midway. An object already gone or ending is left alone.
    ~CollidersBack() {
        if (SceneObject* flown = object.Get(); flown && !flown->IsEnding())
            SetSphereColliders(*flown, true);
    }

private:
    Handle<SceneObject> object;
};

} // namespace

// The height ignores end.y, and start.y only scales it, so the first point is not start itself:
// from height 0 with speed 4, the object appears at 2, peaks at 4 and comes down to 0.
Vec3 ArcPoint(Vec3 start, Vec3 end, float t, float speed) {
    return {start.x + (end.x - start.x) * t, std::sin(arcStart + (pi - arcStart) * t) * speed * (start.y + 1),
            start.z + (end.z - start.z) * t};
}

void SetSphereColliders(SceneObject& object, bool enabled) {
    for (SphereCollider* sphere : object.FindAllInChildren<SphereCollider>(Inactive::Include))
        sphere->SetEnabled(enabled);
}

float ArcSpawner::DrawDuration() const {
    return GameRandom().Float(displacementTime - displacementTimeOffset, displacementTime + displacementTimeOffset);
}

float ArcSpawner::DrawSpeed() const {
    return GameRandom().Float(verticalSpeed - verticalSpeedOffset, verticalSpeed + verticalSpeedOffset);
}

void ArcSpawner::ThrowFromPool(SceneObject& object, bool withCustomPos, Vec3 pos, float scale) {
    const Vec3 centre = withCustomPos ? pos : Object().Position();
    // The height of 100 has no effect, since ArcPoint reads only x and z of the landing point.
    const Vec3 landing{centre.x + GameRandom().Float(-spawnRadius, spawnRadius), 100,
                       centre.z + GameRandom().Float(-spawnRadius, spawnRadius)};
    SetSphereColliders(object, false);
    const float duration = DrawDuration();
    if (object.Find<Coin>())
        object.SetLocalScale(scale);
    const Vec3 start = withCustomPos ? pos : Object().Position();
    if (auto* first = object.Find<Component>())
        first->Start(NMSimulateProjectile(object, duration, landing, withCustomPos, start, DrawSpeed()));
}

Routine ArcSpawner::NMSimulateProjectile(Handle<SceneObject> object, float duration, Vec3 finalPos, bool, Vec3 start,
                                         float speed) {
    const CollidersBack landed{object};
    Vec3 at = start;
    // The loop ends before t reaches 1, so the object lands short of finalPos: with a duration of
    // 1 s and frames of 0.25 s, the last t is 0.75.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        if (!object)
            co_return;
        at = ArcPoint(start, finalPos, elapsed / duration, speed);
        object->SetPosition(at);
        co_await NextFrame();
    }
    if (!object)
        co_return;
    object->SetPosition({at.x, 0, at.z});
}

void ArcSpawner::SpawnPickups(const std::vector<Vec3>& finalPos, const std::vector<std::string>& instanceIds) {
    for (int32_t index = 0; index < spawnAmount && !pickupTemplates.empty(); ++index) {
        const auto i = static_cast<size_t>(index);
        // The host sends one point and one id for each; a short list from a bad peer throws no more than it names.
        if (i >= finalPos.size() || i >= instanceIds.size())
            break;
        SceneObject& copy = GameRandom().Pick(pickupTemplates).Instantiate();
        // SimulateProjectile repeats this search after the flight to switch the same collider back
        // on, so the two lookups must stay alike.
        if (auto* sphere = copy.FindInChildren<SphereCollider>(Inactive::Include))
            sphere->SetEnabled(false);
        if (auto* id = copy.FindInParents<PickUpID>())
            id->SetId(instanceIds[i]);
        Start(SimulateProjectile(copy, DrawDuration(), finalPos[i], DrawSpeed()));
    }
}

Routine ArcSpawner::SimulateProjectile(Handle<SceneObject> object, float duration, Vec3 finalPos, float speed) {
    const Vec3 start = Object().Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // The routine belongs to the spawner and can outlive the object, so the handle is checked
        // again after each wait.
        if (!object)
            co_return;
        object->SetPosition(ArcPoint(start, finalPos, elapsed / duration, speed));
        co_await NextFrame();
    }
    if (!object)
        co_return;
    if (auto* sphere = object->FindInChildren<SphereCollider>(Inactive::Include))
        sphere->SetEnabled(true);
}
