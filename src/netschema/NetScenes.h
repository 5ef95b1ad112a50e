#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The scenes that peers may load together. Each travels as its index: a 16-bit prefix above a 16-bit id.
namespace NetScenes {
inline constexpr std::string_view DeviceManager = "DeviceManager";
inline constexpr std::string_view LegalNotice = "LegalNotice";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view MatchLevel = "MatchLevel";

struct SceneEntry {
    std::string name;
    int32_t index = 0;
};

// The table in its order, filled on first use.
const std::vector<SceneEntry>& Table();
std::vector<std::string> AllScenes();

std::optional<int32_t> FindSceneIndex(std::string_view name);
std::optional<std::string> FindSceneName(int32_t index);
} // namespace NetScenes

// What the session reads the table through. Both throw std::out_of_range for a scene that is not in it.
namespace NetScenesInternal {
int32_t GetSceneIndex(std::string_view name);
std::string GetSceneName(int32_t index);
} // namespace NetScenesInternal
