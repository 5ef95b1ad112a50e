#pragma once

#include "apps/autopilot/Autopilot.h"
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
    using Words = std::span<const std::string>;
    struct Command;
    static const std::vector<Command>& Commands();

    void Execute(const ScriptLine& line);
    void Seed(Words arguments);
    void Size(Words arguments);
    void Clock(Words arguments);
    void Store(Words arguments);
    void Wait(Words arguments);
    void Expect(Words arguments);
    void Until(Words arguments);
    void Tap(Words arguments);
    void Type(Words arguments);
    void Drag(Words arguments);
    void PressKey(Words arguments);
    void Steer(Words arguments);
    void DoubleTap(Words arguments);
    void SetAutopilot(Words arguments);
    void RunMonkey(Words arguments);
    void NextAd(Words arguments);
    void Print(Words arguments);
    void Shot(Words arguments);

    void Check(const struct Condition& condition);
    void RequireNotStepped(std::string_view command) const;
    void Step();
    void StepFor(double seconds);
    void StepUntilInputIsIn();
    // The topmost visible widget of that name, where a press reaches it and does something.
    SceneObject& Usable(const std::string& name);
    static Vec2 PressPoint(const SceneObject& widget);
    void Press(Vec2 at);
    void DragFrom(Vec2 from, Vec2 by);
    // What must hold at every step while the monkey plays.
    void CheckWhileMonkeying(double lastWayOn, double patience);

    Options options;
    const GameStart* start = nullptr;
    std::optional<Engine> engine;
    std::optional<PlaytestLog> log;
    std::vector<std::string> expectedLogs; // The texts of `logged` conditions that held.
    bool hasStepped = false;
    uint64_t seed = 1;                  // The script's, which the monkey draws its moves from.
    std::optional<Autopilot> autopilot; // While it is on.
};

// Says which line failed and why; the runner adds what the player could see.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
