/*
 * Reads the spawn lists by template name, checks them, and turns the names into templates for a
 * run's spawners. Load fills threatConfigs, Resolve builds SpawnTables from it, and Spawns looks a
 * list up by stage, threat level and type. The order of a list is kept from the file to the
 * tables, because the weighted pick treats the last entry differently.
 */
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"

#include "mordaxmode/actors/ObjectID.h"
#include "platform/data/DataFile.h"

#include <algorithm>
#include <stdexcept>

void ReadJson(const JsonPlace& place, NamedSpawnList& target) {
    // Reading into a list that is already filled replaces it instead of adding to it.
    target.clear();
    for (const Json::Member& member : place.Object()) {
        SpawnWeight weight;
        ReadJson(place.At(member.key), weight);
        target.emplace_back(member.key, weight);
    }
}

void ThreatSpawnsConfig::Check(const JsonPlace& place) const {
    // Both types need a list, but an empty list passes, since the inner loop then has nothing to
    // refuse.
    for (const SpawnType type : EnumValues<SpawnType>()) {
        const std::string typeName = EnumName(type);
        place.Require(spawns.contains(type), "spawns", "a list for " + typeName);
        const JsonPlace listPlace = place.At("spawns").At(typeName);
        const NamedSpawnList& list = spawns.at(type);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& [name, weight] = list[i];
            const JsonPlace entry = listPlace.At(name);
            if (name.empty())
                entry.Fail("the name of a template");
            // The list is a vector, so it can hold a name twice where a map could not. The count
            // includes the entry itself, hence more than 1.
            if (std::ranges::count(list, name, &NamedSpawnList::value_type::first) > 1)
                entry.Fail("each template once");
            // Being last decides the limit: a weight of 1 is enough for the first of two entries
            // but is refused for the second.
            const int32_t least = i + 1 == list.size() ? 2 : 1;
            entry.Require(weight.weight >= least, "weight", "a weight of at least " + std::to_string(least));
        }
    }
}

void ThreatLevelSpawnsConfig::Check(const JsonPlace& place) const {
    for (const StageType stage : EnumValues<StageType>()) {
        // None is not a stage that can be played, so the table needs no entry for it.
        if (stage == StageType::None)
            continue;
        // Tested before the loop below, whose at(stage) would otherwise throw an error that names
        // no place in the file.
        place.Require(threatConfigs.contains(stage), "threatConfigs", "an entry for " + EnumName(stage));
        for (const ThreatLevel threat : EnumValues<ThreatLevel>())
            place.At("threatConfigs")
                .Require(threatConfigs.at(stage).contains(threat), EnumName(stage), "an entry for " + EnumName(threat));
    }
}

SpawnTables ThreatLevelSpawnsConfig::Resolve(const std::function<Template(std::string_view name)>& findTemplate) const {
    // A name used in several lists is looked up and checked once per Resolve call.
    std::map<std::string, Template, std::less<>> found;
    const auto resolve = [&](const std::string& name) -> const Template& {
        if (const auto known = found.find(name); known != found.end())
            return known->second;
        Template spawnable = findTemplate ? findTemplate(name) : Template();
        if (!spawnable)
            throw std::invalid_argument("no template is called " + name);
        if (!spawnable.Prototype().Find<ObjectID>())
            throw std::invalid_argument("the spawned template " + name + " has no ObjectID");
        // The returned reference stays valid while more names are added, because inserting into a
        // std::map does not move its elements.
        return found.emplace(name, std::move(spawnable)).first->second;
    };

    SpawnTables tables;
    for (const auto& [stage, levels] : threatConfigs)
        for (const auto& [threat, config] : levels)
            for (const auto& [type, names] : config.spawns) {
                // The brackets create the entry even when names is empty, so Spawns returns an
                // empty list for it rather than throwing.
                SpawnList& list = tables.lists[{stage, threat, type}];
                for (const auto& [name, weight] : names)
                    list.emplace_back(resolve(name), weight);
            }
    return tables;
}

ThreatLevelSpawnsConfig ThreatLevelSpawnsConfig::Load() {
    return LoadDataFile<ThreatLevelSpawnsConfig>("threat_spawns.json");
}

// Returns a reference into the tables, which must outlive its use.
const SpawnList& SpawnTables::Spawns(StageType stage, ThreatLevel threat, SpawnType type) const {
    const auto list = lists.find({stage, threat, type});
    if (list == lists.end())
        throw std::out_of_range("no " + EnumName(type) + " are listed for " + EnumName(stage) + " at " +
                                EnumName(threat));
    return list->second;
}
