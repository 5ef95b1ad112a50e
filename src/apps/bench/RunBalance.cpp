/*
 * Plays the real game through its own screens, with the autopilot steering, as a new player for
 * each of three seeds, and prints how the runs turn out. A RunSweep starts the game in a temporary
 * folder, plays the tutorial and then one run after another from the lobby; the tutorial has to
 * come first, since it leaves the game in the lobby where Play begins. During a run `current`
 * points at the record being filled: Step raises its top level, the listeners on the daily
 * challenge events add to its counts, and FinishRun reads the rest off the end screen. The
 * finished records are then printed and set against the daily challenges and the stage unlock
 * scores.
 */
#include "apps/bench/RunBalance.h"

#include "apps/autopilot/Autopilot.h"
#include "content/scenes/GameStart.h"
#include "core/settings/Prefs.h"
#include "meta/challenges/DailyChallengeEvents.h"
#include "meta/challenges/DailyChallengesConfig.h"
#include "meta/progress/Progress.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/base/DateTime.h"
#include "platform/base/TempFolder.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/WidgetQueries.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/lobby/daily/DailyRewardView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Type = DailyChallengeType;

// What one run came to, as its end screen and the daily challenges saw it.
struct RunRecord {
    StageType stage = StageType::None;
    int seconds = 0; // On the run's clock, bonus time included.
    int score = 0, sharkPoints = 0;
    // It stays 0 when no shark was seen during the run.
    int topLevel = 0; // As the shark's badge shows it, from 1.
    bool died = false;
    // Names of stages, read from the StagesToUnlock preference once the end screen is up.
    std::vector<std::string> opened;
    std::map<Type, int> counted; // Toward each type of daily challenge.
};

// Best-of challenges are met by one run; the others add up over the day's runs.
bool IsBestOf(Type type) {
    return type == Type::ScoreGoal || type == Type::SurviveTimeGoal || type == Type::MayhemGoal ||
           type == Type::DestructionGoal;
}

void Print(const std::string& name, double figure, const char* unit) {
    // Rounds by way of thousandths: 1.23456 becomes 1234.56, then 1235, then 1.235. The flush
    // below puts each figure out at once, so the lines already printed survive if a later run
    // throws.
    std::printf("%s %s %s\n", name.c_str(), fmt::format("{}", std::round(figure * 1000) / 1000).c_str(), unit);
    std::fflush(stdout);
}

class RunSweep {
public:
    // The engine is a member, so it exists before this body asks it for the screen. Seeding comes
    // before StartGame, so that random numbers drawn while the game starts come from the seed too.
    explicit RunSweep(uint64_t seed) {
        SeedGameRandom(seed);
        auto& screen = Engine::Get<Screen>();
        screen.width = 540;
        screen.height = 960;
        // With no videos on offer a run starts straight after its countdown and ends with no continue.
        StartGame({.dataFolder = folder.Path(), .settings = {{"ads", "none"}}});
    }

    // The first launch: the notice, then the tutorial's run in the cove, each step's panel read for a moment.
    RunRecord PlayTutorial(double& tutorialSeconds) {
        Until([] { return Scenes::IsLoaded("LegalNotice"); }, 30, "the notice");
        Tap("consentCheck");
        Tap("acceptButton");
        Until([] { return Scenes::IsLoaded("MordaxModeScene"); }, 30, "the tutorial");
        const double start = Time::RealNow();
        Listen();
        RunRecord record{.stage = StageType::Corvale_Onboarding};
        current = &record;
        autopilot.emplace();
        for (const char* step :
             {"stepSwimmers/contextButton", "stepPier/contextButton", "stepBuilding/contextButton"}) {
            // This allows three minutes for the autopilot to reach the step; Tap by itself would
            // give up after 15 seconds.
            Until([&] { return WidgetQueries::PressablePoint(step).has_value(); }, 180, step);
            Wait(2.5);
            Tap(step);
        }
        Until([] { return Prefs::HasKey("StageOnboardingComplete"); }, 180, "the tutorial's end");
        // Covers the tutorial alone, including the three reading pauses of 2.5 seconds, 7.5 in
        // all. The run itself goes on afterwards and is finished by FinishRun.
        tutorialSeconds = Time::RealNow() - start;
        // Past the lobby's walkthrough and today's login reward, which have their own playtests.
        Engine::Get<StoredSettings>().Set("LobbyOnboardingComplete", 0);
        // Both marks are set while the run is still on, because FinishRun ends in the lobby, where
        // Play needs the buttons uncovered.
        Prefs::SetDate(DailyRewardView::collectedStampKey, DateTime::Now());
        FinishRun(record);
        return record;
    }

    // From the lobby through the picker onto `stage`, and to the run's end.
    RunRecord Play(StageType stage) {
        Until([] { return Scenes::IsLoaded("Menu") && WidgetQueries::PressablePoint("playButton"); }, 30, "the lobby");
        // The run's button is released while the run is the chosen mode.
        if (WidgetQueries::PressablePoint("rampageButton"))
            Tap("rampageButton");
        Tap("playButton");
        Until([] { return Scenes::Find<StageSelectView>() != nullptr; }, 10, "the stage picker");
        // Each tap on the arrow changes the selected stage. More turns than there are stage types
        // means that the wanted one does not come up, so the search throws instead of turning
        // forever.
        for (int turns = 0; Scenes::Find<StageSelectView>()->selectedStage != stage; ++turns) {
            if (turns > static_cast<int>(EnumValues<StageType>().size()))
                throw std::runtime_error("the stage picker never showed " + EnumName(stage));
            Tap("rightButton");
        }
        // The full path tells the picker's Play button from the lobby's, which was tapped above
        // under the short name.
        Tap("stageSelectWindow/panel/body/playButton");
        Until([] { return Manager() != nullptr; }, 30, "the run");
        // Listening waits until the run's manager is there, since a bus opened afresh would drop
        // earlier subscriptions. No step is taken between this and setting `current`, so no frame
        // of the run goes by uncounted in between.
        Listen();
        RunRecord record{.stage = stage};
        current = &record;
        FinishRun(record);
        return record;
    }

private:
    static MordaxModeManager* Manager() { return Scenes::Find<MordaxModeManager>(); }

    void Step() {
        if (autopilot)
            autopilot->Drive();
        engine.Step();
        // GetLevel counts from 0 and the badge from 1, hence the added one. Frames without a
        // shark, or with no record to fill, are passed over.
        if (const Player* shark = MordaxModeManager::player->Get(); shark && current)
            current->topLevel = std::max(current->topLevel, shark->GetLevel() + 1);
    }

    void Until(const std::function<bool()>& done, double seconds, const std::string& what) {
        // The condition is tested before each step, so one that already holds costs no frame.
        // Running out of time throws, which ends the whole sweep.
        for (const double end = Time::RealNow() + seconds; !done(); Step())
            if (Time::RealNow() > end)
                throw std::runtime_error("the sweep never got to " + what);
    }

    void Wait(double seconds) {
        for (const double end = Time::RealNow() + seconds; !Time::HasReached(Time::RealNow(), end);)
            Step();
    }

    void Tap(std::string_view name) {
        std::optional<Vec2> point;
        // Waits for the button to become pressable, so callers can tap right after a change of
        // screen. The point is kept from the very check that succeeded.
        Until([&] { return (point = WidgetQueries::PressablePoint(name)).has_value(); }, 15, std::string(name));
        auto& input = Engine::Get<Input>();
        input.QueueTap(*point);
        Until([&] { return input.IsQueueEmpty(); }, 5, std::string(name));
        // One more frame after the queue has emptied, so that the game moves on from the press
        // before the caller looks at the result.
        Step();
    }

    // Counts what the run gives the daily challenges. The tracker may open their bus afresh, which drops earlier
    // listeners, so this listens again in each run in place of the last run's listening.
    void Listen() {
        using Events = DailyChallengeEvents;
        // Cancelled as well as dropped: where the bus has not been opened afresh, the old
        // listeners would otherwise count every event a second time.
        for (const Subscription& listening : listenings)
            listening.Cancel();
        listenings.clear();
        // These look at `current` when an event arrives, not when they subscribe, so events
        // between runs are ignored. A type's first event starts from 0, which the map's [] puts
        // in.
        const auto add = [this](Type type, int amount = 1) {
            if (current)
                current->counted[type] += amount;
        };
        const auto best = [this](Type type, int result) {
            if (current)
                current->counted[type] = std::max(current->counted[type], result);
        };
        // The returned function holds its own copy of `add`, because it outlives this call and the
        // local `add` does not.
        const auto counts = [&](Type type) { return [add, type] { add(type); }; };
        listenings.push_back(Events::Receive<Events::SwimmerEliminated>().Subscribe(counts(Type::EliminateSwimmers)));
        listenings.push_back(
            Events::Receive<Events::BattleShipEliminated>().Subscribe(counts(Type::EliminateBattleShips)));
        listenings.push_back(
            Events::Receive<Events::PoliceBoatEliminated>().Subscribe(counts(Type::EliminatePoliceBoats)));
        listenings.push_back(Events::Receive<Events::SailBoatEliminated>().Subscribe(counts(Type::EliminateSailBoats)));
        listenings.push_back(Events::Receive<Events::PierEliminated>().Subscribe(counts(Type::EliminatePiers)));
        listenings.push_back(Events::Receive<Events::BuildingEliminated>().Subscribe(counts(Type::EliminateBuildings)));
        listenings.push_back(
            Events::Receive<Events::FishingBoatEliminated>().Subscribe(counts(Type::EliminateFishingBoat)));
        listenings.push_back(Events::Receive<Events::powerUpCollected>().Subscribe(counts(Type::CollectPowerUps)));
        listenings.push_back(
            Events::Receive<Events::RampageMatchCompleted>().Subscribe(counts(Type::RampageMatchCompleted)));
        // Adds the amount that the event carries, so one pickup worth 5 counts as 5.
        listenings.push_back(Events::Receive<Events::coinCollected>().Subscribe(
            [add](const Events::coinCollected& record) { add(Type::CollectCoins, record.amt); }));
        listenings.push_back(Events::Receive<Events::ScoreGoalReached>().Subscribe(
            [best](const Events::ScoreGoalReached& record) { best(Type::ScoreGoal, record.score); }));
        listenings.push_back(Events::Receive<Events::SurviveTimeGoalReached>().Subscribe(
            [best](const Events::SurviveTimeGoalReached& record) { best(Type::SurviveTimeGoal, record.finalTime); }));
        listenings.push_back(Events::Receive<Events::DestructionGoalReached>().Subscribe(
            [best](const Events::DestructionGoalReached& r) {
                // The cast drops any fraction and does not round up: 49.9 would count as 49 and
                // miss a goal of 50.
                best(Type::DestructionGoal, static_cast<int>(r.destructionPerc));
            }));
        // Threat stars count from 1 toward their challenge.
        listenings.push_back(
            Events::Receive<Events::MayhemGoalReached>().Subscribe([best](const Events::MayhemGoalReached& record) {
                best(Type::MayhemGoal, static_cast<int>(record.threatStars) + 1);
            }));
    }

    // Plays on to the end screen, reads it and leaves for the lobby.
    void FinishRun(RunRecord& record) {
        // The tutorial arrives here with its autopilot already driving. A run from the lobby
        // arrives without one, since the previous run's was reset below.
        if (!autopilot)
            autopilot.emplace();
        Until([] { return Manager() && Manager()->HasEnded(); }, 900, "the run's end");
        Until([] { return WidgetQueries::PressablePoint("finalButtons/continueButton").has_value(); }, 30,
              "the end screen");
        // Stops the steering before the taps that lead back to the lobby; Step drives only while
        // an autopilot exists.
        autopilot.reset();
        // The figures are copied out before the continue button is tapped, because the manager
        // belongs to the scene which that tap leaves.
        const MordaxModeManager& manager = *Manager();
        record.seconds = manager.totalTimePlayed;
        record.score = manager.score;
        record.sharkPoints = manager.sharkPoints;
        const Player* shark = MordaxModeManager::player->Get();
        // A run that ended with the shark still alive, or with no shark to be found, does not
        // count as a death.
        record.died = shark && shark->currentHealth <= 0;
        // A name is taken only when a comma follows it: "A,B," gives A and B, and an empty text
        // gives none.
        std::string opened = Prefs::GetString("StagesToUnlock");
        for (size_t comma; (comma = opened.find(',')) != std::string::npos; opened.erase(0, comma + 1))
            record.opened.push_back(opened.substr(0, comma));
        Tap("finalButtons/continueButton");
        Until([] { return Scenes::IsLoaded("Menu"); }, 30, "the lobby after the run");
        // Cleared last, so that events raised on the way out still count, but before the caller's
        // local record goes away.
        current = nullptr;
    }

    // Declared before the engine and so destroyed after it: the folder outlasts the game that
    // keeps its data there.
    TempFolder folder;
    Engine engine;
    std::optional<Autopilot> autopilot;
    // Borrowed from the Play or PlayTutorial call in progress; null between runs.
    RunRecord* current = nullptr;
    std::vector<Subscription> listenings;
};

void PrintRun(const std::string& name, const RunRecord& run) {
    Print(name + "_length", run.seconds, "s");
    Print(name + "_score", run.score, "points");
    Print(name + "_level", run.topLevel, "level");
    Print(name + "_shark_points", run.sharkPoints, "shark points");
    Print(name + "_died", run.died ? 1 : 0, "deaths");
    for (const std::string& stage : run.opened)
        Print(name + "_opens_" + stage, 1, "stage");
}

// How many of the runs, in order, it takes to meet each daily challenge; 0 when they never do.
void PrintChallenges(const std::string& name, const std::vector<RunRecord>& runs) {
    for (const auto& [tier, challenges] : DailyChallengesConfig::Load().challenges)
        for (const DailyChallengeInfo& challenge : challenges) {
            // The runs are treated as one day's play. With a goal of 10 and counts of 4, 5 and 3,
            // an adding challenge reaches 4, 9 and 12 and takes 3 runs, while a best-of one stays
            // at 5 and is never met.
            int reached = 0, runsTaken = 0;
            for (size_t i = 0; i < runs.size(); ++i) {
                // A type that the run raised no event for is missing from the map and counts as 0.
                const auto found = runs[i].counted.find(challenge.type);
                const int result = found == runs[i].counted.end() ? 0 : found->second;
                reached = IsBestOf(challenge.type) ? std::max(reached, result) : reached + result;
                // Only the first run to meet the goal is noted; the check for 0 keeps later runs
                // from overwriting it.
                if (reached >= challenge.goal && runsTaken == 0)
                    runsTaken = static_cast<int>(i) + 1;
            }
            const std::string challengeName =
                fmt::format("{}challenge_{}_{}", name, EnumName(tier), EnumName(challenge.type));
            Print(challengeName, runsTaken, "runs");
            if (runsTaken == 0)
                Print(challengeName + "_reached", reached, fmt::format("of {}", challenge.goal).c_str());
        }
}

// One new player's sweep, each figure's name led by `name`.
void MeasureSweep(uint64_t seed, const std::string& name) {
    RunSweep sweep(seed);
    std::vector<RunRecord> runs;
    double tutorialSeconds = 0;
    // Printed but kept out of `runs`, so the tutorial's run counts toward neither the challenges
    // nor the unlock scores.
    const RunRecord tutorial = sweep.PlayTutorial(tutorialSeconds);
    Print(name + "tutorial_length", tutorialSeconds, "s");
    PrintRun(name + "tutorial_run", tutorial);
    for (int i = 1; i <= 3; ++i) {
        runs.push_back(sweep.Play(StageType::Corvale_Alt));
        PrintRun(fmt::format("{}first_runs_{}", name, i), runs.back());
    }

    // Every stage of the picker, owned for the sweep, with a shark as it comes.
    const StageUnlocksConfig unlocks = StageUnlocksConfig::Load();
    // Stages are added only after the first three runs, so those show what a new player opens by
    // playing. One that is already owned is not added again.
    for (const StageType stage : unlocks.StageSelectList())
        if (std::ranges::find(*Progress::StageInventoryIds, EnumName(stage)) == Progress::StageInventoryIds->end())
            Progress::AddStageItem(EnumName(stage));
    for (const StageType stage : unlocks.StageSelectList()) {
        runs.push_back(sweep.Play(stage));
        PrintRun(name + "stage_" + EnumName(stage), runs.back());
    }

    // Each picker entry's threshold against the best score that these runs made on the stage that it asks for.
    for (const auto& [stage, data] : unlocks.ScoreUnlockThresholds()) {
        if (data.RequiredStage() == StageType::None)
            continue;
        // Includes the first runs as well as the stage's own later one; it stays 0 when none was
        // played on the required stage.
        int best = 0;
        for (const RunRecord& run : runs)
            if (run.stage == data.RequiredStage())
                best = std::max(best, run.score);
        // A best of 1500 against a threshold of 2000 prints 0.75, and 1 or more means that the
        // score was reached. The lower bound of 1 avoids dividing by zero when an entry asks for
        // no score.
        Print(name + "unlock_" + EnumName(stage) + "_reach",
              static_cast<double>(best) / std::max(data.ScoreToUnlock(), 1), "of its score");
    }
    PrintChallenges(name, runs);
}

} // namespace

// Each seed's sweep, with its engine and folder, is gone before the next begins, so every seed
// starts as a new player. The prefix, such as "seed2_", keeps their figures apart.
void MeasureRunBalance() {
    for (const uint64_t seed : {1, 2, 3})
        MeasureSweep(seed, fmt::format("seed{}_", seed));
}
