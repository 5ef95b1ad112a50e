#include "content/scenes/GameStart.h"
#include "platform/base/TempFolder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start, int count) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
}

// One "name figure unit" line, the figure to three decimals at most.
void Print(const char* name, double figure, const char* unit) {
    std::printf("%s %s %s\n", name, fmt::format("{}", std::round(figure * 1000) / 1000).c_str(), unit);
    std::fflush(stdout);
}

// The menu as a returning player sees it: the sea, the swimming shark and the title.
void MeasureMenu() {
    TempFolder folder;
    Engine engine;
    StartGame({.dataFolder = folder.Path()});
    Engine::Get<StoredSettings>().Set("Consented", 1);
    while (!Scenes::IsLoaded("Menu"))
        engine.Step();

    constexpr int steps = 600;
    const Clock::time_point stepping = Clock::now();
    for (int i = 0; i < steps; ++i)
        engine.Step();
    Print("menu_step", MillisecondsSince(stepping, steps), "ms");

    auto& renderer = Engine::Get<Renderer>();
    renderer.DrawFrame();
    renderer.Finish();
    constexpr int frames = 60;
    const Clock::time_point drawing = Clock::now();
    for (int i = 0; i < frames; ++i) {
        engine.Step();
        renderer.DrawFrame();
        renderer.Finish();
    }
    Print("menu_frame", MillisecondsSince(drawing, frames), "ms");
    Print("menu_triangles", renderer.LastFrame().triangles, "triangles");
}

} // namespace

int main() {
    try {
        MeasureMenu();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mordax-bench: %s\n", failure.what());
        return 1;
    }
}
