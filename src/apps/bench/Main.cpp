#include "content/scenes/GameStart.h"
#include "platform/base/CommandLine.h"
#include "platform/base/TempFolder.h"
#include "platform/relay/RelayServer.h"
#include "platform/relay/RelayTransport.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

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

// A full room on a relay of its own thread: seven guests send small messages to their host as fast as the relay
// takes them. The relay's rate limit is lifted, so that this measures the relay and not its rules.
void MeasureRelay() {
    RelayLimits limits;
    limits.packetsPerSecond = 1e9;
    limits.bytesPerSecond = 1e12;
    RelayServer server({.port = 0}, limits);
    const RelayAddress address{.port = server.Port()};
    std::atomic<bool> stopping = false;
    std::thread serving([&] { server.Run(stopping); });

    const std::string application = "bench";
    RelayTransport host(address, application);
    std::vector<std::unique_ptr<RelayTransport>> guests;
    for (int i = 0; i < 7; ++i)
        guests.push_back(std::make_unique<RelayTransport>(address, application));
    host.Host("Bench", {});
    bool isHostOpen = false;
    int joined = 0;
    uint64_t received = 0;
    const auto PollAll = [&] {
        for (const TransportEvent& event : host.Poll()) {
            isHostOpen |= std::holds_alternative<TransportEvents::Opened>(event);
            joined += std::holds_alternative<TransportEvents::PeerJoined>(event);
            received += std::holds_alternative<TransportEvents::Received>(event);
        }
        for (auto& guest : guests)
            guest->Poll();
    };
    for (const Clock::time_point end = Clock::now() + std::chrono::seconds(5); !isHostOpen && Clock::now() < end;)
        PollAll();
    for (auto& guest : guests)
        guest->Join("Bench");
    for (const Clock::time_point end = Clock::now() + std::chrono::seconds(5); joined < 7 && Clock::now() < end;)
        PollAll();
    if (joined < 7)
        throw std::runtime_error("the bench's guests could not join the relay's room");

    // What the host has had counts, not what the relay took in: a relay that falls behind loses messages.
    const std::vector<uint8_t> message(32, 7);
    const auto measured = std::chrono::seconds(1);
    const Clock::time_point start = Clock::now();
    received = 0;
    while (Clock::now() - start < measured) {
        for (auto& guest : guests) {
            for (int i = 0; i < 16; ++i)
                guest->Send(hostPeer, message, Delivery::Unreliable);
            guest->Flush();
        }
        PollAll();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stopping = true;
    serving.join();
    Print("relay_rate", double(received) / seconds, "messages/s");
}

} // namespace

int main(int argumentCount, char** arguments) {
    CommandLine options("Measures the game and prints one \"name figure unit\" line for each figure. Times on a "
                        "shared machine are for comparing within one run.");
    if (const std::optional<int> exitCode = options.Parse(argumentCount, arguments))
        return *exitCode;
    try {
        MeasureMenu();
        MeasureRelay();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mordax-bench: %s\n", failure.what());
        return 1;
    }
}
