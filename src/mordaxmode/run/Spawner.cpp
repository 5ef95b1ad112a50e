/*
 * Runs timed routines that take objects from the pickup pool and place them on the water. Each
 * routine shares a list of its living objects with its record in spawnRoutines: SpawnFromMode adds
 * to the list, OnDeath removes from it, and its size is held against the cap. OnWake subscribes to
 * the deaths, without which a routine would stop for good once its cap was reached. The run's
 * pools must exist before the first spawn.
 */
#include "mordaxmode/run/Spawner.h"

#include "core/collections/WeightedPick.h"
#include "mordaxmode/actors/Enemy.h"
#include "mordaxmode/run/AiQeld.h"
#include "mordaxmode/run/PoolIds.h"
#include "mordaxmode/run/PoolManager.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavigationAgent.h"

#include <algorithm>
#include <stdexcept>

void Spawner::OnWake() {
    GameEvents::Receive<GameEvents::Death>().Subscribe(this, &Spawner::OnDeath);
}

void Spawner::StartSpawning(SpawnMode smode, int32_t spawnCap, Template specificObj, bool isContinuous,
                            float /*spawnInterval*/) {
    if (!isContinuous)
        return;
    // The record comes first because it creates the alive list that the routine is then given.
    // Both hold it by shared pointer, so the list stays in place when the vector of records grows
    // or loses an entry.
    SpawningRoutine record(smode, {}, specificObj);
    record.routine = Start(SpawnContinuously(smode, spawnCap, std::move(specificObj), record.alive));
    spawnRoutines.push_back(std::move(record));
}

void Spawner::StopSpawningCompletely() {
    for (const SpawningRoutine& record : spawnRoutines)
        record.routine.Stop();
    // The objects already spawned stay in the scene but are no longer counted, so a routine
    // started later begins from zero.
    spawnRoutines.clear();
}

void Spawner::StopSpawning(SpawnMode smode, const Template& specificObj) {
    const auto found = std::ranges::find_if(spawnRoutines, [&](const SpawningRoutine& record) {
        // One call ends one routine: with two Weighted routines recorded, the second goes on until
        // another call.
        return smode == SpawnMode::Specific ? record.type == smode && record.specific == specificObj
                                            : record.type == smode;
    });
    if (found == spawnRoutines.end())
        return;
    found->routine.Stop();
    spawnRoutines.erase(found);
}

Routine Spawner::SpawnContinuously(SpawnMode smode, int32_t spawnCap, Template specificObj,
                                   std::shared_ptr<std::vector<Handle<SceneObject>>> alive) {
    while (true) {
        // The wait comes first, so the first object appears a second after the start. A routine
        // whose second ran out during a pause goes on as soon as the pause ends.
        co_await Seconds(spawnSeconds);
        co_await Until{[this] { return !isPaused; }};
        // Compares the unsigned size with the signed cap by value. With a cap of 3 it spawns at
        // sizes 0, 1 and 2; a negative cap spawns nothing, where a plain comparison would turn it
        // into a huge number.
        if (std::cmp_less(alive->size(), spawnCap))
            SpawnFromMode(smode, alive.get(), specificObj);
    }
}

// The cap counts what a routine spawned until its death record comes.
void Spawner::OnDeath(const GameEvents::Death& death) {
    if (!death.victim)
        return;
    for (const SpawningRoutine& record : spawnRoutines) {
        const auto found = std::ranges::find_if(
            *record.alive, [&](const Handle<SceneObject>& entry) { return entry.Get() == death.victim.Get(); });
        // A victim that this routine did not spawn is not in its list, which then stays as it is.
        if (found != record.alive->end())
            record.alive->erase(found);
    }
}

void Spawner::SpawnFromMode(SpawnMode smode, std::vector<Handle<SceneObject>>* objList, const Template& specificObj) {
    // A stage where no water turns up within the search's tries gets nothing this time.
    const std::optional<Vec3> position = AiQeld::GetValidPointInNavMesh();
    if (!position)
        return;
    // Stays empty when the spawn list has nothing to offer, and Spawn ignores an empty template.
    Template chosen;
    switch (smode) {
    case SpawnMode::Weighted:
        chosen = GetWeightedObject();
        break;
    case SpawnMode::Random:
        chosen = GetRandomObject();
        break;
    case SpawnMode::Specific:
        chosen = specificObj;
        break;
    }
    Spawn(chosen, *position, objList);
}

void Spawner::Spawn(const Template& source, Vec3 position, std::vector<Handle<SceneObject>>* objList) {
    if (!source)
        return;
    Pools* pools = PoolManager::Pools();
    if (!pools)
        throw std::logic_error("a spawner ran with no pools");
    const std::string id = PoolIds::IdOf(source);
    SceneObject& spawned = pools->PickupPool.GetAvailable(
        [&id](SceneObject& candidate) { return PoolIds::Carries(candidate, id); }, source);
    // An enemy with a navigation agent is moved through the agent. Its trails are reset after the
    // move, so that the jump from its last place does not show in them.
    if (Enemy* enemy = spawned.Find<Enemy>(); enemy && enemy->agent) {
        enemy->agent->Warp(position);
        enemy->ResetTrails();
    } else {
        spawned.SetPosition(position);
    }
    // A reused copy may still be turned from its last use.
    spawned.SetRotation({});
    if (objList)
        objList->emplace_back(spawned);
}

Template Spawner::GetWeightedObject() const {
    const auto chosen = PickWeighted(spawnList, [](const auto& entry) { return entry.second.weight; });
    // The pick gives the end of the list when nothing can be chosen, which must not be
    // dereferenced.
    return chosen == spawnList.end() ? Template() : chosen->first;
}

Template Spawner::GetRandomObject() const {
    if (spawnList.empty())
        return {};
    return GameRandom().Pick(spawnList).first;
}
