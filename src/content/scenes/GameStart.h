#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the game is started with, by the player's program and by the playtests alike.
struct GameStart {
    // Without one the game keeps nothing: a fresh temporary folder, and stored settings in memory.
    std::optional<std::filesystem::path> dataFolder;
    // Over data/settings.json and the data folder's settings.json, in this order.
    std::vector<std::pair<std::string, std::string>> settings;
};

// Installs the device with its settings, stored settings and log, gives the engine the game's scenes and outside
// services, and asks for the boot scene. The engine must be running, and the Display installed if there is one.
// Throws, with a message for the player, when the data folder is taken or a setting or data file is bad.
void StartGame(const GameStart& start);

// A setting given as KEY=VALUE.
std::pair<std::string, std::string> ParseSetting(const std::string& text);
