#pragma once

// The scene that every launch begins with.
inline constexpr const char* bootScene = "DeviceManager";

// Gives the engine the recipe of each of the game's scenes.
void RegisterGameScenes();
