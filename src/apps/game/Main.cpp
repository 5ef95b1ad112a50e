#include "content/scenes/GameStart.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Speaker.h"
#include "platform/base/CommandLine.h"
#include "platform/device/Device.h"
#include "platform/input/InputPump.h"
#include "platform/render/Display.h"
#include "platform/render/FramePace.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// What the bench asks of a launch that it times: a line when the lobby is first on screen, and then perhaps a
// minimised window, whose cost it measures from outside.
struct LobbyReport {
    bool isWanted = false, minimises = false, hasReported = false;

    void AfterFrame(Display& display) {
        if (!isWanted || hasReported || !Scenes::IsLoaded("Menu"))
            return;
        hasReported = true;
        std::printf("lobby drawn\n");
        std::fflush(stdout);
        if (minimises)
            display.Minimise();
    }
};

// Steps the game as often as real time asks, and draws after the last step that was due, at most at the pace that the
// game has asked for. A slow machine thus draws fewer frames and plays the same game.
void Play(Engine& engine, LobbyReport& report) {
    auto& display = Engine::Get<Display>();
    auto& pump = Engine::Get<InputPump>();
    auto& renderer = Engine::Get<Renderer>();

    // After a stall (a dragged window, a debugger) the game picks up where it was rather than racing to catch up.
    constexpr std::chrono::duration<double> longestCatchUp{0.25};
    std::chrono::duration<double> owed{0};
    Clock::time_point last = Clock::now();
    int64_t stepOfLastFrame = -1;
    while (!Engine::IsQuitting()) {
        pump.Pump();
        const Clock::time_point now = Clock::now();
        owed = std::min<std::chrono::duration<double>>(owed + (now - last), longestCatchUp);
        last = now;

        const std::chrono::duration<double> step{1.0 / Time::TargetFrameRate()};
        bool isDue = false;
        while (owed >= step && !Engine::IsQuitting()) {
            engine.Step();
            owed -= step;
            isDue = true;
        }

        const bool isFrameDue = stepOfLastFrame < 0 || Time::StepCount() - stepOfLastFrame >=
                                                           FramePace::StepsPerFrame(Time::TargetFrameRate());
        const bool draws = isDue && isFrameDue && !display.IsMinimized();
        if (draws) {
            renderer.DrawFrame();
            display.Present();
            report.AfterFrame(display);
            stepOfLastFrame = Time::StepCount();
        }
        // A frame shown in step with the monitor has waited already; anything else waits for the next step here.
        if (!draws || !display.HasVsync())
            std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(step - owed));
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    std::string dataFolder, relay, backend;
    std::vector<std::string> settings;
    LobbyReport report;
    CommandLine options("Mordax: boats against a giant shark.");
    options.Option("--data", dataFolder,
                   "The folder that keeps progress, settings and the log (default: "
                   "$XDG_DATA_HOME/mordax)");
    options.Option("--relay", relay, "HOST[:PORT] of the relay that private rooms meet on");
    options.Option("--backend", backend, "The URL of the backend that keeps the player's account");
    options.Option("--set", settings, "KEY=VALUE: a setting, over data/settings.json and the data folder's");
    options.Flag("--report-lobby", report.isWanted, "Prints \"lobby drawn\" once the lobby is first on screen");
    options.Flag("--minimise-in-lobby", report.minimises, "With --report-lobby: then minimises the window");
    if (const std::optional<int> exitCode = options.Parse(argumentCount, arguments))
        return *exitCode;

    GameStart start;
    try {
        start.dataFolder = dataFolder.empty() ? Device::DefaultFolder() : std::filesystem::path(dataFolder);
        for (const std::string& setting : settings)
            start.settings.push_back(ParseSetting(setting));
        if (!relay.empty())
            start.settings.emplace_back("relay", relay);
        if (!backend.empty())
            start.settings.emplace_back("backend", backend);

        Engine engine;
        Engine::Install<Display>(Display::Kind::Window, "Mordax");
        Engine::Install<InputPump>();
        Engine::Get<AudioMixer>().Connect(OpenSpeaker());
        StartGame(start);
        Play(engine, report);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mordax: %s\n", failure.what());
        return 1;
    }
}
