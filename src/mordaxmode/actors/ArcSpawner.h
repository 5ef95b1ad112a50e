#pragma once

#include "core/pools/Pooler.h"
#include "mordaxmode/actors/Coin.h"
#include "mordaxmode/actors/ObjectID.h"
#include "platform/math/Random.h"
#include "platform/scene/Template.h"

#include <string>
#include <vector>

// Throws objects out of a point along an arc onto the water: what a dying pickup leaves behind and the coins of a kill
// in the run, and the pickups that a defeated avatar drops in a match. While an object flies its sphere colliders are
// off, so nothing can eat it in the air.
//
// The arc starts at half its peak height, peaks at 0.4 of the flight and falls toward the water at its end. Its
// height grows with the start's: sin(30° + 150° t) x speed x (start height + 1).
class ArcSpawner : public Component {
public:
    std::vector<Template> pickupTemplates;                     // Each throw draws one uniformly.
    float verticalSpeed = 1, verticalSpeedOffset = 0;          // The arc's height factor, drawn for each throw.
    float displacementTime = 1, displacementTimeOffset = 0.2f; // Seconds of flight, drawn for each throw.
    int32_t spawnAmount = 3;                                   // Objects for each drop.
    float spawnRadius = 0; // World units of spread around the centre, along x and along z.

    void SetSpawnAmount(int32_t amount) { spawnAmount = amount; }

    // The run's drop, from one of its pools, whether it hands out bare objects or components. The objects start at
    // `pos` when withCustomPos is set, else at the spawner, and land around the same point; coins take `scale`.
    template <class T>
    void SpawnPickups(Pooling::Pooler<T>& pool, bool withCustomPos, Vec3 pos, float scale);

    // The match's drop: new copies, each landing on its point and taking the id of the same index. The host sends
    // three of each, so spawnAmount must not exceed that.
    void SpawnPickups(const std::vector<Vec3>& finalPos, const std::vector<std::string>& instanceIds);

    // The run's flight, on the thrown object itself so that deactivating it ends the flight. It lands at the x and z
    // of its last frame on y = 0, and then its sphere colliders come back on.
    static Routine NMSimulateProjectile(Handle<SceneObject> object, float duration, Vec3 finalPos, bool withCustomStart,
                                        Vec3 start, float speed);
    // The match's flight, on the spawner. The object stays where the last frame put it, and its collider comes back.
    Routine SimulateProjectile(Handle<SceneObject> object, float duration, Vec3 finalPos, float speed);

private:
    float DrawDuration() const;
    float DrawSpeed() const;
    void ThrowFromPool(SceneObject& object, bool withCustomPos, Vec3 pos, float scale);
};

// Where an arc is at a share t of its flight.
Vec3 ArcPoint(Vec3 start, Vec3 end, float t, float speed);
// Every sphere collider of the object and below it.
void SetSphereColliders(SceneObject& object, bool enabled);

template <class T>
void ArcSpawner::SpawnPickups(Pooling::Pooler<T>& pool, bool withCustomPos, Vec3 pos, float scale) {
    for (int32_t i = 0; i < spawnAmount && !pickupTemplates.empty(); ++i) {
        const Template& chosen = GameRandom().Pick(pickupTemplates);
        // Every pooled template carries an id; one without is known by its name, as its copies are.
        ObjectID* wanted = chosen.Prototype().template Find<ObjectID>();
        if (wanted)
            wanted->Init();
        const std::string wantedId = wanted ? wanted->Id() : chosen.Name();
        T& item = pool.GetAvailable(
            [&wantedId](T& candidate) {
                const ObjectID* id = Pooling::Pooler<T>::ObjectOf(candidate).template Find<ObjectID>();
                return id && id->Id().find(wantedId) != std::string::npos;
            },
            chosen, false);
        ThrowFromPool(Pooling::Pooler<T>::ObjectOf(item), withCustomPos, pos, scale);
    }
}
