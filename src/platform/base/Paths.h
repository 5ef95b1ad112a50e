#pragma once

#include <filesystem>

// The folder that holds the running program, and the project's other programs beside it.
std::filesystem::path ProgramFolder();

// The game's data/ folder: beside the program, or beside the build folder that holds it.
std::filesystem::path ContentFolder();

// Points ContentFolder at another folder until it is given an empty path: for a fuzzer that feeds the game's own
// loaders files of its making.
void SetContentFolder(std::filesystem::path folder);
