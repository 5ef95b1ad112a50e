#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// The game's own program, started as a player starts it, for the figures that only a real launch shows: how long
// until the lobby is on screen, and what the game costs while it waits there.
class GameLaunch {
public:
    // Starts the program beside the bench's, on a desktop (DISPLAY) with its own data folder. Throws if it cannot.
    GameLaunch(const std::filesystem::path& dataFolder, const std::vector<std::string>& flags);
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    // Waits for `line` on the program's output; the time since the launch, in seconds. Throws when the program ends
    // or `patience` runs out first.
    double AwaitLine(const std::string& line, std::chrono::seconds patience);
    // The processor time that the program has used so far, all its threads together, in seconds.
    double ProcessorSeconds() const;

private:
    pid_t child = -1;
    int output = -1;
    std::chrono::steady_clock::time_point started;
    std::string pending;
};
