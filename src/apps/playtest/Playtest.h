#pragma once

#include "apps/playtest/PlaytestLog.h"
#include "apps/playtest/ScriptLine.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Engine.h"

#include <optional>

class SceneObject;

// Plays the real game from its boot scene by a script, as fast as it can and with no window.
class Playtest {
public:
    struct Options {
        bool isRealtime = false; // Steps at the pace of a real game, to watch or to meet a real server.
    };

    explicit Playtest(Options options) : options(options) {}

    // Runs the lines in order until one does not hold, which throws PlaytestFailure. The game is made at once, and
    // takes its first step at the first line that waits, taps or looks.
    void Run(const std::vector<ScriptLine>& script, const struct GameStart& start);

private:
    void Execute(const ScriptLine& line);
    void Step();
    void StepFor(double seconds);
    // The topmost visible widget of that name, where a press reaches it and does something.
    SceneObject& Usable(const std::string& name);
    void Press(Vec2 at);

    Options options;
    const GameStart* start = nullptr;
    std::optional<Engine> engine;
    std::optional<PlaytestLog> log;
    std::vector<std::string> expectedLogs; // The texts of `logged` conditions that held.
    bool hasStepped = false;
};

// Says which line failed and why; the runner adds what the player could see.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
