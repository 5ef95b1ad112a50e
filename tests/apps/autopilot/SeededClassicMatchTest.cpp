#include "apps/autopilot/Autopilot.h"
#include "content/scenes/GameStart.h"
#include "core/settings/Prefs.h"
#include "flow/config/GameConfig.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "platform/base/DateTime.h"
#include "platform/base/TempFolder.h"
#include "platform/data/DataFile.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/LogCheck.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What one match showed of the role of Mordax and of the boats' growth.
struct MatchRecord {
    int mostMordaxAtOnce = 0;
    std::vector<std::string> mordaxInTurn; // Each player who took the role, in order; a repeat counts again.
    // The match's record of Mordax follows a new one on the step after the hand-over, when the role's change is
    // heard; for longer it would show the old name on every board.
    int stepsMordaxMisnamed = 0;
    int longestMisnamed = 0;
    int highestBoatLevel = 0;
    bool sawThirdModel = false;
    // Like the record of Mordax, a boat's model follows its level a step later; for longer it would look too small.
    std::map<std::string, int> stepsThirdModelHidden;
    int longestThirdModelHidden = 0;
};

struct Seeding {
    uint64_t seed = 0;
    // A player's first matches keep the opening shark for the player alone: bots' hits on it do not count.
    bool isNewPlayer = true;
};

void PrintTo(const Seeding& seeding, std::ostream* out) {
    *out << "seed " << seeding.seed << (seeding.isNewPlayer ? ", new player" : "");
}

// The real game from its boot scene, on a fresh data folder, with the autopilot on the own avatar once play begins.
class SeededClassicMatch : public testing::TestWithParam<Seeding>, public LogCheck {
protected:
    SeededClassicMatch() {
        engine.emplace();
        StartGame({.dataFolder = data.Path()});
        auto& stored = Engine::Get<StoredSettings>();
        stored.Set("Consented", 1);
        // Past the lobby's walkthrough and with the day's login reward taken, both of which would cover its buttons.
        stored.Set("LobbyOnboardingComplete", 0);
        Prefs::SetDate("DailyRewardCollectedStamp", DateTime::Now());
        if (!GetParam().isNewPlayer)
            stored.Set("First5", 6);
        SeedGameRandom(GetParam().seed);
        thirdStageAbove = LoadDataFile<GameConfig>("game_config.json").gameData.Match.secondBoatEvolution;
    }

    void Step() {
        if (autopilot)
            autopilot->Drive();
        engine->Step();
        if (GameLogic::MatchState())
            Watch();
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, double withinSeconds) {
        for (const double end = Time::RealNow() + withinSeconds; !holds() && Time::RealNow() < end;)
            Step();
        return holds();
    }

    [[nodiscard]] bool TapWhenShown(std::string_view name) {
        std::optional<Vec2> point;
        if (!RunUntil([&] { return (point = WidgetQueries::PressablePoint(name)).has_value(); }, 10))
            return false;
        auto& input = Engine::Get<Input>();
        input.QueueTap(*point);
        while (!input.IsQueueEmpty())
            Step();
        Step();
        return true;
    }

    // Looks at every avatar and every score slot after each step of a match.
    void Watch() {
        int mordaxNow = 0;
        std::string mordax;
        for (const auto& [object, player] : *GameLogic::currentPlayers) {
            if (!player || !player->Entity().IsAttached())
                continue;
            const PlayerInfo& info = player->State().PlayerInfo;
            if (info.IsShark) {
                ++mordaxNow;
                mordax = info.PlayerName;
            } else {
                record.highestBoatLevel = std::max(record.highestBoatLevel, int{info.BoatLevel});
                const bool shown = player->thirdBoat && player->thirdBoat->IsActiveSelf();
                record.sawThirdModel |= shown;
                int& hidden = record.stepsThirdModelHidden[info.PlayerName];
                hidden = info.BoatLevel > thirdStageAbove && !info.IsDisabled && !shown ? hidden + 1 : 0;
                record.longestThirdModelHidden = std::max(record.longestThirdModelHidden, hidden);
            }
        }
        record.mostMordaxAtOnce = std::max(record.mostMordaxAtOnce, mordaxNow);
        if (!mordax.empty() && (record.mordaxInTurn.empty() || record.mordaxInTurn.back() != mordax))
            record.mordaxInTurn.push_back(mordax);

        const GameState& state = *GameLogic::MatchState();
        if (mordaxNow == 1 && state.SharkData.PlayerName.Get() != mordax)
            record.longestMisnamed = std::max(record.longestMisnamed, ++record.stepsMordaxMisnamed);
        else
            record.stepsMordaxMisnamed = 0;
        const int slotsAsMordax = static_cast<int>(
            std::ranges::count_if(state.PlayerScores, [](const PlayerInfo& slot) { return bool{slot.IsShark}; }));
        record.mostMordaxAtOnce = std::max(record.mostMordaxAtOnce, slotsAsMordax);
    }

    TempFolder data; // Outlives the engine, whose stored settings live in it.
    std::optional<Engine> engine;
    std::optional<Autopilot> autopilot;
    int thirdStageAbove = 0; // A boat of a higher level shows its third model.
    MatchRecord record;
};

TEST_P(SeededClassicMatch, MordaxIsWonAndHandedOnAloneWhileBoatsGrowToTheirThirdStage) {
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Menu"); }, 10));
    ASSERT_TRUE(TapWhenShown("kingButton"));
    ASSERT_TRUE(TapWhenShown("playButton"));
    ASSERT_TRUE(TapWhenShown("singlePlayerNoStartBoostButton"));
    autopilot.emplace();
    ASSERT_TRUE(RunUntil([] { return WidgetQueries::FindShown("continueButton") != nullptr; }, 150));

    const auto& scores = GameLogic::MatchState()->PlayerScores;
    const PlayerInfo& winner =
        *std::ranges::max_element(scores, {}, [](const PlayerInfo& slot) { return slot.PlayerScore.Get(); });
    std::printf("seed %llu%s: Mordax in turn %s; highest boat level %d; won by %s with %d\n",
                static_cast<unsigned long long>(GetParam().seed), GetParam().isNewPlayer ? " (new player)" : "",
                fmt::format("{}", fmt::join(record.mordaxInTurn, ", ")).c_str(), record.highestBoatLevel,
                winner.PlayerName.Get().c_str(), winner.PlayerScore.Get());
    EXPECT_EQ(record.mostMordaxAtOnce, 1);
    EXPECT_GE(record.mordaxInTurn.size(), 2u) << "the role must be won and then change hands";
    EXPECT_LE(record.longestMisnamed, 1);
    EXPECT_GT(record.highestBoatLevel, thirdStageAbove);
    EXPECT_TRUE(record.sawThirdModel);
    EXPECT_LE(record.longestThirdModelHidden, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededClassicMatch,
                         testing::Values(Seeding{1}, Seeding{2}, Seeding{3}, Seeding{4, false}, Seeding{5, false},
                                         Seeding{6, false}));

} // namespace
