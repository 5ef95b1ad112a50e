#pragma once

#include "mordaxmode/run/StageType.h"
#include "mordaxmode/run/ThreatLevel.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"
#include "platform/scene/Template.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// The two spawners of a run.
enum class SpawnType { Consumables = 0, Enemies = 1 };
DESCRIBE_ENUM(SpawnType, Consumables, Enemies)

struct SpawnWeight {
    int32_t weight = 0;
};
DESCRIBE_FIELDS(SpawnWeight, weight)

// What a spawner may spawn and how often each, in the order that the weighted pick walks.
template <class Spawnable>
using SpawnListOf = std::vector<std::pair<Spawnable, SpawnWeight>>;
using SpawnList = SpawnListOf<Template>;
using NamedSpawnList = SpawnListOf<std::string>;

// Read as an object of template names, each with its SpawnWeight, keeping the order of the file.
void ReadJson(const JsonPlace& place, NamedSpawnList& target);

// The spawn lists of one stage at one threat level. Templates are named as in data/pools.json.
struct ThreatSpawnsConfig {
    std::map<SpawnType, NamedSpawnList> spawns;

    // Refuses a level without both lists, a name that is empty or repeated, a weight below 1, and a last entry with
    // a weight below 2, which the weighted pick would never choose when it stands alone.
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(ThreatSpawnsConfig, spawns)

// The spawn lists with their templates found, for the spawners of a run.
class SpawnTables {
public:
    // Throws std::out_of_range for a stage, level or type that has no list.
    const SpawnList& Spawns(StageType stage, ThreatLevel threat, SpawnType type) const;

private:
    friend struct ThreatLevelSpawnsConfig;
    std::map<std::tuple<StageType, ThreatLevel, SpawnType>, SpawnList> lists;
};

// What the spawners of each stage spawn at each threat level, from data/threat_spawns.json.
struct ThreatLevelSpawnsConfig {
    std::map<StageType, std::map<ThreatLevel, ThreatSpawnsConfig>> threatConfigs;

    // Every name found through `findTemplate`, each list in its own order. A name that finds no template, or one
    // without an ObjectID by which the pool tells its copies apart, throws std::invalid_argument.
    SpawnTables Resolve(const std::function<Template(std::string_view name)>& findTemplate) const;

    // Refuses a table that leaves out a playable stage or one of its threat levels.
    void Check(const JsonPlace& place) const;
    // Throws a DataError naming the file and the key.
    static ThreatLevelSpawnsConfig Load();
};
DESCRIBE_FIELDS(ThreatLevelSpawnsConfig, threatConfigs)
