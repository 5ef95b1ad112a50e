#include "apps/autopilot/Autopilot.h"
#include "apps/bench/GameLaunch.h"
#include "apps/bench/RunBalance.h"
#include "content/backend/GameBackend.h"
#include "content/scenes/GameStart.h"
#include "content/screens/StagePictures.h"
#include "content/templates/StageLayouts.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyFramePace.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "meta/progress/Progress.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/ThreatLevelsConfig.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/CurlLink.h"
#include "platform/base/CommandLine.h"
#include "platform/base/ProcessMemory.h"
#include "platform/base/TempFolder.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/relay/RelayServer.h"
#include "platform/relay/RelayTransport.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/WidgetQueries.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/lobby/daily/DailyRewardView.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start, int count) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
}

// The processor time that the whole process has used, all of its threads (the software renderer's too) together.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One "name figure unit" line, the figure to three decimals at most.
void Print(const char* name, double figure, const char* unit) {
    std::printf("%s %s %s\n", name, fmt::format("{}", std::round(figure * 1000) / 1000).c_str(), unit);
    std::fflush(stdout);
}

// Steps and draws up to `most` frames while `going` holds, each finished before the next, and prints how many a second
// that makes, the 99th percentile of their times and the share of them that a 60 Hz screen shows on time.
template <class StepPlaying, class Going>
void MeasureFrames(const std::string& group, int most, StepPlaying stepPlaying, Going going) {
    auto& renderer = Engine::Get<Renderer>();
    renderer.DrawFrame();
    renderer.Finish();
    std::vector<double> times;
    const Clock::time_point drawing = Clock::now();
    const double processorAtStart = ProcessorSeconds();
    while (static_cast<int>(times.size()) < most && going()) {
        const Clock::time_point start = Clock::now();
        stepPlaying();
        renderer.DrawFrame();
        renderer.Finish();
        times.push_back(MillisecondsSince(start, 1));
    }
    if (times.empty())
        throw std::runtime_error("the " + group + " ended before it could be drawn");
    const double frameMs = MillisecondsSince(drawing, static_cast<int>(times.size()));
    const double processorMs = 1000 * (ProcessorSeconds() - processorAtStart) / double(times.size());
    const auto onTime = std::ranges::count_if(times, [](double ms) { return ms < 1000.0 / 60; });
    std::ranges::sort(times);
    const size_t p99 = std::min(times.size() - 1, static_cast<size_t>(std::ceil(0.99 * double(times.size()))) - 1);
    Print((group + "_fps").c_str(), 1000 / frameMs, "frames/s");
    Print((group + "_frame_p99").c_str(), times[p99], "ms");
    Print((group + "_frames_under_16ms").c_str(), 100.0 * double(onTime) / double(times.size()), "%");
    Print((group + "_frame_cpu").c_str(), processorMs, "ms of processor");
}

// The most that the process has had resident at once, from the kernel's own count.
void PrintPeakMemory() {
    if (const std::optional<double> peak = PeakResidentMemoryMiB())
        Print("peak_rss", *peak, "MiB");
}

// A player who has been here before: past the notice, both tutorials, the first run's explanation and today's login
// reward, so that nothing covers the lobby.
void AsReturningPlayer() {
    auto& stored = Engine::Get<StoredSettings>();
    for (const char* flag : {"Consented", "NewMordaxMode_FirstPlay"})
        stored.Set(flag, 1);
    for (const char* flag : {"StageOnboardingComplete", "LobbyOnboardingComplete"})
        stored.Set(flag, 0);
    Prefs::SetDate(DailyRewardView::collectedStampKey, DateTime::Now());
}

void OpenMenuAsReturningPlayer(Engine& engine, const TempFolder& folder) {
    StartGame({.dataFolder = folder.Path()});
    AsReturningPlayer();
    while (!Scenes::IsLoaded("Menu"))
        engine.Step();
}

// The menu as a returning player sees it: the sea, the swimming shark and the title.
void MeasureMenu() {
    TempFolder folder;
    Engine engine;
    OpenMenuAsReturningPlayer(engine, folder);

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
    const double processorAtStart = ProcessorSeconds();
    for (int i = 0; i < frames; ++i) {
        engine.Step();
        renderer.DrawFrame();
        renderer.Finish();
    }
    Print("menu_frame", MillisecondsSince(drawing, frames), "ms");
    Print("menu_frame_cpu", 1000 * (ProcessorSeconds() - processorAtStart) / frames, "ms of processor");
    Print("menu_triangles", renderer.LastFrame().triangles, "triangles");
}

// The game's own program, started for a returning player: how long from the process's start to its first lobby frame,
// and how much of a core it takes while it waits in the lobby and while its window is minimised.
void MeasureLaunch() {
    if (const char* desktop = std::getenv("DISPLAY"); !desktop || !*desktop) {
        std::fprintf(stderr, "mordax-bench: the game's launch needs a desktop to open its window on (DISPLAY)\n");
        return;
    }
    TempFolder folder;
    {
        Engine engine;
        OpenMenuAsReturningPlayer(engine, folder);
        Engine::Get<StoredSettings>().Flush();
    }
    const auto CoreShare = [](const GameLaunch& game) {
        // What the lobby starts on the way in has settled, and the player has left it alone for long enough that it
        // draws at its idle pace.
        std::this_thread::sleep_for(std::chrono::duration<double>(LobbyFramePace::idleAfterSeconds + 1));
        const double used = game.ProcessorSeconds();
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return 100 * (game.ProcessorSeconds() - used) / std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto patience = std::chrono::seconds(60);
    {
        GameLaunch game(folder.Path(), {"--report-lobby"});
        Print("start_to_menu", game.AwaitLine("lobby drawn", patience), "s");
        Print("idle_lobby_cpu", CoreShare(game), "% of a core");
    }
    GameLaunch game(folder.Path(), {"--report-lobby", "--minimise-in-lobby"});
    game.AwaitLine("lobby drawn", patience);
    Print("minimised_cpu", CoreShare(game), "% of a core");
}

// Steps until `done` holds, or fails after a minute of game time.
template <class Done>
void StepUntil(Engine& engine, Done done, const char* what) {
    for (const double end = Time::Now() + 60; !done(); engine.Step())
        if (Time::Now() > end)
            throw std::runtime_error(std::string("the bench's game never got to ") + what);
}

// Presses a button of the real screens as a finger would.
void Tap(Engine& engine, const char* name) {
    std::optional<Vec2> point;
    StepUntil(engine, [&] { return (point = WidgetQueries::PressablePoint(name)).has_value(); }, name);
    auto& input = Engine::Get<Input>();
    input.QueueTap(*point);
    StepUntil(engine, [&] { return input.IsQueueEmpty(); }, name);
    engine.Step();
}

// Steps and draws one frame after another, each finished before the next, as the game's loop does on a machine that
// keeps up, until `done` holds and then `after` frames more, and gives the longest frame in milliseconds: the stall
// that a player would see. Fails after a minute of game time.
template <class Done, class Stepping>
double LongestFrameUntil(Done done, int after, const char* what, Stepping step) {
    auto& renderer = Engine::Get<Renderer>();
    double longest = 0;
    bool isDone = false;
    for (const double end = Time::Now() + 60; !isDone || after-- > 0;) {
        if (Time::Now() > end)
            throw std::runtime_error(std::string("the bench's game never got to ") + what);
        const Clock::time_point start = Clock::now();
        step();
        renderer.DrawFrame();
        renderer.Finish();
        longest = std::max(longest, MillisecondsSince(start, 1));
        isDone = isDone || done();
    }
    return longest;
}

// Taps a button as Tap does, and gives the longest of the frames that follow, drawn as LongestFrameUntil draws them,
// until `done` holds and a second more.
template <class Done>
double LongestFrameAfterTap(Engine& engine, const char* name, Done done) {
    std::optional<Vec2> point;
    StepUntil(engine, [&] { return (point = WidgetQueries::PressablePoint(name)).has_value(); }, name);
    auto& input = Engine::Get<Input>();
    input.QueueTap(*point);
    return LongestFrameUntil([&] { return input.IsQueueEmpty() && done(); }, 60, name, [&] { engine.Step(); });
}

float MatchTimeLeft() {
    const GameState* state = GameLogic::MatchState();
    return state ? float(state->GameTime) : 0;
}

// The steps that match_speed times, in a function of their own so that a profiler can be told to count them alone
// (docs/speed.md says how).
template <class Step>
[[gnu::noinline]] void StepMatchWithoutDrawing(Step step) {
    while (MatchTimeLeft() > 30)
        step();
}

// A quick Classic match against seven bots, with the own boat on the autopilot: how much faster than real time the
// rules run without drawing, then a step and a finished drawing at a phone's size late in the match.
void MeasureMatch() {
    TempFolder folder;
    Engine engine;
    SeedGameRandom(1); // The same match every time, so that runs compare.
    auto& screen = Engine::Get<Screen>();
    screen.width = 540;
    screen.height = 960;
    StartGame({.dataFolder = folder.Path()});
    AsReturningPlayer();
    StepUntil(engine, [] { return Scenes::IsLoaded("Menu"); }, "the lobby");
    // King of the Sea is released while another mode is chosen.
    StepUntil(engine, [] { return WidgetQueries::PressablePoint("playButton").has_value(); }, "the play button");
    if (WidgetQueries::PressablePoint("kingButton"))
        Tap(engine, "kingButton");
    Tap(engine, "playButton");
    Tap(engine, "singlePlayerNoStartBoostButton");
    StepUntil(engine, [] { return MatchTimeLeft() > 0; }, "the match");

    Autopilot autopilot;
    const auto StepPlaying = [&] {
        autopilot.Drive();
        engine.Step();
    };
    const double gameStart = Time::Now();
    const Clock::time_point start = Clock::now();
    StepMatchWithoutDrawing(StepPlaying);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    Print("match_speed", (Time::Now() - gameStart) / wall, "x real time");

    MeasureFrames("match", 300, StepPlaying, [] { return MatchTimeLeft() > 0; });
    Print("match_triangles", Engine::Get<Renderer>().LastFrame().triangles, "triangles");
}

// The stage with the most standing in it to eat.
StageType BusiestStage() {
    const StageLayouts& layouts = StageLayouts::Load();
    StageType busiest = StageType::Corvale_Alt;
    size_t most = 0;
    for (const StageType stage : EnumValues<StageType>()) {
        if (stage == StageType::None)
            continue;
        const StageLayout& layout = layouts.Of(stage);
        if (const size_t standing = layout.statics.size() + layout.standing.size(); standing > most) {
            most = standing;
            busiest = stage;
        }
    }
    return busiest;
}

const Player* RunningShark() {
    const Player* shark = MordaxModeManager::player->Get();
    return shark && shark->currentHealth > 0 ? shark : nullptr;
}

// A run on the busiest stage, chosen in the lobby's picker, with the shark on the autopilot and the threat at its top
// level from the start: how much faster than real time the rules run without drawing, then how many frames a second
// are drawn at a phone's size. A returning player's flags keep the tutorial and the first run's explanation away, and
// with no videos to offer the run starts straight after its countdown.
void MeasureStage() {
    TempFolder folder;
    Engine engine;
    SeedGameRandom(1);
    auto& screen = Engine::Get<Screen>();
    screen.width = 540;
    screen.height = 960;
    // Made first, as the game makes it, so that the picker's photographs are taken as it shows them.
    auto& renderer = Engine::Get<Renderer>();
    StartGame({.dataFolder = folder.Path(), .settings = {{"ads", "none"}}});
    AsReturningPlayer();
    StepUntil(engine, [] { return Scenes::IsLoaded("Menu"); }, "the lobby");
    if (!Scenes::IsRegistered("MordaxModeScene")) {
        std::fprintf(stderr, "mordax-bench: the game has no run to measure yet\n");
        return;
    }
    const StageType stage = BusiestStage();
    if (stage != StageType::Corvale_Alt)
        Progress::AddStageItem(EnumName(stage)); // The first stage is always open; this one is unlocked for the bench.
    // The run is the mode that a new player starts in; its button is released while it is chosen.
    StepUntil(engine, [] { return WidgetQueries::PressablePoint("playButton").has_value(); }, "the play button");
    if (WidgetQueries::PressablePoint("rampageButton"))
        Tap(engine, "rampageButton");
    // The lobby as the player sees it before the press, so that its own first frame is not counted.
    LongestFrameUntil([] { return true; }, 30, "the lobby", [&] { engine.Step(); });
    // The picker opens on the last stage that was chosen, and shows its picture; each arrow shows another's.
    const auto isPickerDone = [] { return Scenes::Find<StageSelectView>() != nullptr && !StagePicturesPending(); };
    Print("picker_open_longest_frame", LongestFrameAfterTap(engine, "playButton", isPickerDone), "ms");
    double longestTurn = 0;
    for (int turns = 0; Scenes::Find<StageSelectView>()->selectedStage != stage; ++turns) {
        if (turns > static_cast<int>(EnumValues<StageType>().size()))
            throw std::runtime_error("the stage picker never showed " + EnumName(stage));
        longestTurn = std::max(longestTurn, LongestFrameAfterTap(engine, "rightButton", isPickerDone));
    }
    Print("picker_turn_longest_frame", longestTurn, "ms");
    // From the press on Play to the stage's first finished frame, as the player waits for it.
    const Clock::time_point pressed = Clock::now();
    Tap(engine, "stageSelectWindow/panel/body/playButton");
    StepUntil(engine, [] { return Scenes::IsLoaded("MordaxModeScene") && RunningShark(); }, "the stage");
    renderer.DrawFrame();
    renderer.Finish();
    Print("stage_load", MillisecondsSince(pressed, 1) / 1000, "s");
    // The shark stands still through the countdown.
    const Vec3 spawned = RunningShark()->Object().Position();
    const auto isRunning = [&] { return RunningShark() && RunningShark()->Object().Position() != spawned; };
    // Every frame of the countdown, and the first three seconds of the run after it, in which its spawners begin and
    // the autopilot steers, as a player would once the shark can move.
    Autopilot autopilot;
    const auto StepPlaying = [&] {
        if (isRunning())
            autopilot.Drive();
        engine.Step();
    };
    Print("run_start_longest_frame", LongestFrameUntil(isRunning, 180, "the run", StepPlaying), "ms");
    const int32_t topThreat = ThreatLevelsConfig::Load().thresholds.back().amount;
    GameEvents::Publish(MordaxModeEvents::ThreatUpdate{topThreat});

    constexpr double measured = 30; // Game seconds, or until the run ends.
    const double gameStart = Time::Now();
    const Clock::time_point start = Clock::now();
    while (RunningShark() && Time::Now() - gameStart < measured)
        StepPlaying();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    Print("stage_speed", (Time::Now() - gameStart) / wall, "x real time");

    MeasureFrames("stage", 300, StepPlaying, [] { return RunningShark() != nullptr; });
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

// User-data writes a second that the backend takes over HTTP on loopback, from a few players at once, each waiting
// for one answer before its next write as the game does.
void MeasureBackend() {
    TempFolder folder;
    BackendService service(GameBackendTitle({}), folder.Path() / "backend.db");
    BackendServer server(service, {});
    std::thread serving([&] { server.Run(); });

    struct Player {
        std::unique_ptr<CurlLink> link;
        std::string token;
        bool isWaiting = false;
    };
    std::vector<Player> players(4);
    const auto await = [](CurlLink& link) {
        while (true)
            if (auto reply = link.Poll(std::chrono::milliseconds(100)))
                return *reply;
    };
    for (size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        player.link =
            std::make_unique<CurlLink>(CurlLink::Options{.address = fmt::format("http://127.0.0.1:{}", server.Port())});
        player.link->Begin(
            {.call = "LogIn", .body = fmt::format(R"({{"identifier":"bench-{}","createsAccount":true}})", i)});
        const BackendReply reply = await(*player.link);
        if (reply.Error())
            throw std::runtime_error(reply.Error()->Report());
        player.token = *Json::Parse(reply.body)["sessionToken"].AsString();
    }

    int writes = 0;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(1)) {
        for (Player& player : players) {
            if (player.isWaiting) {
                const auto reply = player.link->Poll(std::chrono::milliseconds(0));
                if (!reply)
                    continue;
                if (reply->Error())
                    throw std::runtime_error(reply->Error()->Report());
                ++writes;
            }
            player.link->Begin(
                {.call = "WriteUserData",
                 .sessionToken = player.token,
                 .body = fmt::format(R"({{"data":{{"Coins":"{}","Experience":"{}"}}}})", writes, writes * 3)});
            player.isWaiting = true;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    players.clear();
    server.Stop();
    serving.join();
    Print("backend_rate", double(writes) / seconds, "writes/s");
}

} // namespace

int main(int argumentCount, char** arguments) {
    CommandLine options("Measures the game and prints one \"name figure unit\" line for each figure. Times on a "
                        "shared machine are for comparing within one run.");
    std::vector<std::string> only;
    options.Option("--only", only,
                   "Measures this group alone: launch (which needs a desktop), menu, match, stage, relay, backend or "
                   "runs (which only runs when asked for, since it plays a dozen runs). May be given again.");
    if (const std::optional<int> exitCode = options.Parse(argumentCount, arguments))
        return *exitCode;
    const std::vector<std::pair<std::string, void (*)()>> groups{
        {"launch", MeasureLaunch}, {"menu", MeasureMenu},       {"match", MeasureMatch},    {"stage", MeasureStage},
        {"relay", MeasureRelay},   {"backend", MeasureBackend}, {"runs", MeasureRunBalance}};
    for (const std::string& name : only)
        if (std::ranges::find(groups, name, &std::pair<std::string, void (*)()>::first) == groups.end()) {
            std::fprintf(stderr, "mordax-bench: \"%s\" is no group of figures\n", name.c_str());
            return 2;
        }
    try {
        bool hasPlayed = false;
        for (const auto& [name, measure] : groups)
            if ((only.empty() && name != "runs") || std::ranges::find(only, name) != only.end()) {
                measure();
                hasPlayed |= name == "match" || name == "stage";
            }
        // After a match and a run: what playing has cost in memory, the software renderer's included.
        if (hasPlayed)
            PrintPeakMemory();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mordax-bench: %s\n", failure.what());
        return 1;
    }
}
