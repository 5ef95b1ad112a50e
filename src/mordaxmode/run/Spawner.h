#pragma once

#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "platform/base/Describe.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <cstdint>
#include <memory>
#include <vector>

// How a spawn routine chooses what to spawn.
enum class SpawnMode { Weighted = 0, Random = 1, Specific = 2 };
DESCRIBE_ENUM(SpawnMode, Weighted, Random, Specific)

// One spawn routine of a spawner, and what it has spawned that is still alive.
struct SpawningRoutine {
    SpawnMode type = SpawnMode::Weighted;
    Template specific; // May be empty.
    RoutineHandle routine;
    std::shared_ptr<std::vector<Handle<SceneObject>>> alive = std::make_shared<std::vector<Handle<SceneObject>>>();

    SpawningRoutine(SpawnMode type, RoutineHandle routine, Template specific)
        : type(type), specific(std::move(specific)), routine(std::move(routine)) {}
};

// Keeps the stage stocked: each of its routines adds one object a second from the run's pickup pool, at a random
// point of the water, until it has `spawnCap` of its own alive. What it spawns comes from the spawn list, which the
// run replaces at each threat level.
class Spawner : public Component {
public:
    static constexpr double spawnSeconds = 1; // The pace of every routine, whatever interval it is given.

    SpawnList spawnList;
    std::vector<SpawningRoutine> spawnRoutines;
    bool isPaused = false; // Holds every routine before it spawns.

    void SetSpawnList(SpawnList list) { spawnList = std::move(list); }
    // Starts a routine and records it. Only continuous spawning is played; a one-shot start does nothing.
    void StartSpawning(SpawnMode smode, int32_t spawnCap, Template specificObj, bool isContinuous, float spawnInterval);
    void StopSpawningCompletely();
    // The first recorded routine of the mode, or for Specific of the same template.
    void StopSpawning(SpawnMode smode, const Template& specificObj);
    void PauseSpawning() { isPaused = true; }
    void UnpauseSpawning() { isPaused = false; }

    // One object of the mode at a random point of the water; nothing when no point turns up.
    void SpawnFromMode(SpawnMode smode, std::vector<Handle<SceneObject>>* objList, const Template& specificObj);
    // A free copy of the template from the pickup pool, or a new one, at `position`. Nothing for an empty template.
    void Spawn(const Template& source, Vec3 position, std::vector<Handle<SceneObject>>* objList);
    // Empty for an empty list.
    Template GetWeightedObject() const;
    Template GetRandomObject() const;

    void OnWake() override;

private:
    Routine SpawnContinuously(SpawnMode smode, int32_t spawnCap, Template specificObj,
                              std::shared_ptr<std::vector<Handle<SceneObject>>> alive);
    void OnDeath(const GameEvents::Death& death);
};
