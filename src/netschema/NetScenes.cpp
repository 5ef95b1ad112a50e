/*
 * Builds the one table of network scenes and searches it both ways, by name and by index. The
 * NetScenes lookups report a miss as an empty optional; the NetScenesInternal pair calls them and
 * turns that miss into an exception.
 */
#include "netschema/NetScenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Prefix 0 with id 3 gives 3; prefix 1 with id 2 gives 65538. A prefix of 0x8000 or more would
// give a negative index.
void AddScene(std::vector<NetScenes::SceneEntry>& table, uint16_t prefix, uint16_t id, std::string_view name) {
    table.push_back({std::string(name), static_cast<int32_t>(static_cast<uint32_t>(prefix) << 16 | id)});
}

} // namespace

const std::vector<NetScenes::SceneEntry>& NetScenes::Table() {
    // Built once, by the first caller, and kept until the program ends, so references to it stay
    // valid.
    static const std::vector<SceneEntry> table = [] {
        std::vector<SceneEntry> made;
        AddScene(made, 0, 0, DeviceManager);
        AddScene(made, 0, 1, LegalNotice);
        AddScene(made, 0, 2, Menu);
        AddScene(made, 0, 3, MatchLevel);
        return made;
    }();
    return table;
}

std::vector<std::string> NetScenes::AllScenes() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : Table())
        names.push_back(entry.name);
    return names;
}

// The match is exact, case included.
std::optional<int32_t> NetScenes::FindSceneIndex(std::string_view name) {
    const auto& table = Table();
    const auto found = std::ranges::find(table, name, &SceneEntry::name);
    return found == table.end() ? std::nullopt : std::optional(found->index);
}

std::optional<std::string> NetScenes::FindSceneName(int32_t index) {
    const auto& table = Table();
    const auto found = std::ranges::find(table, index, &SceneEntry::index);
    return found == table.end() ? std::nullopt : std::optional(found->name);
}

int32_t NetScenesInternal::GetSceneIndex(std::string_view name) {
    if (const auto index = NetScenes::FindSceneIndex(name))
        return *index;
    throw std::out_of_range(fmt::format("no network scene is named \"{}\"", name));
}

std::string NetScenesInternal::GetSceneName(int32_t index) {
    // Moves the string out of the local optional, sparing a second copy.
    if (auto name = NetScenes::FindSceneName(index))
        return *std::move(name);
    throw std::out_of_range(fmt::format("no network scene has the index {}", index));
}
