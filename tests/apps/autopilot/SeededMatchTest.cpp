#include "apps/autopilot/Autopilot.h"
#include "content/scenes/GameStart.h"
#include "core/settings/Prefs.h"
#include "flow/config/GameConfig.h"
#include "flow/config/GameMode.h"
#include "flow/services/Service.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "meta/progress/Progress.h"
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

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Seeded matches of the real game, from its boot scene, with the autopilot on the own avatar: the rules of the role
// of Mordax and of the boats' growth, and the balance of the quick-play modes. The balance rows play
// MORDAX_MATCH_SEEDS matches each (ten unless it is set); scripts/match-balance.sh runs them over many seeds.

namespace {

// Who plays and against which bots.
struct Setting {
    GameMode mode = GameMode::Classic;
    int band = 0; // The bot difficulty's band, which the player's experience selects.
    // A player's first matches keep the opening shark for the player alone: bots' hits on it do not count.
    bool isNewPlayer = false;
};

std::string Describe(const Setting& setting) {
    return fmt::format("{}, band {}{}", EnumName(setting.mode), setting.band + 1,
                       setting.isNewPlayer ? " (first matches)" : "");
}

// What one match showed of the role of Mordax, of the boats' growth and of its result.
struct MatchRecord {
    int mostMordaxAtOnce = 0;
    std::vector<std::string> mordaxInTurn; // Each player who took the role, in order; a repeat counts again.
    std::vector<int> secondsOfTurns;       // Into the match, when each of them took it.
    // The match's record of Mordax follows a new one on the step after the hand-over, when the role's change is
    // heard; for longer it would show the old name on every board.
    int stepsMordaxMisnamed = 0;
    int longestMisnamed = 0;
    int highestBoatLevel = 0;
    int highestSharkLevel = 0;
    bool sawThirdModel = false;
    // Like the record of Mordax, a boat's model follows its level a step later; for longer it would look too small.
    std::map<std::string, int> stepsThirdModelHidden;
    int longestThirdModelHidden = 0;
    std::string sharkOnlyName; // The avatar that is Mordax all match, in the one-sided modes.
    // The end: the own avatar's place on the board (1 is first), and whether the one-sided modes' shark topped it.
    int autopilotPlace = 0;
    bool mordaxWon = false;
    std::string winner;
    std::string board; // The scores in seat order.
    // In the one-sided modes: the shark's score, and the best of the boats'.
    int mordaxScore = 0;
    int bestBoatScore = 0;

    // How close the losing side came to the winning one, from 0 to 1.
    [[nodiscard]] double SidesCloseness() const {
        const int most = std::max(mordaxScore, bestBoatScore);
        return most > 0 ? double(std::min(mordaxScore, bestBoatScore)) / most : 1;
    }
    int winningScore = 0;

    // Each time the role passed from one player to another; its first taking is not one.
    [[nodiscard]] int HandOvers() const { return std::max(0, static_cast<int>(mordaxInTurn.size()) - 1); }
};

// One match on a fresh data folder.
class SeededMatch {
public:
    SeededMatch(uint64_t seed, const Setting& setting) : seed(seed), setting(setting) {
        engine.emplace();
        StartGame({.dataFolder = data.Path()});
        auto& stored = Engine::Get<StoredSettings>();
        stored.Set("Consented", 1);
        stored.Set("CompletedFirstLogin", 1);
        // Past the lobby's walkthrough and with the day's login reward taken, both of which would cover its buttons.
        stored.Set("LobbyOnboardingComplete", 0);
        Prefs::SetDate("DailyRewardCollectedStamp", DateTime::Now());
        if (!setting.isNewPlayer)
            stored.Set("First5", 6);
        SeedGameRandom(seed);
        const MatchConfig& match = LoadDataFile<GameConfig>("game_config.json").gameData.Match;
        thirdStageAbove = match.secondBoatEvolution;
        experience = match.botDifficulty.settings.at(static_cast<size_t>(setting.band)).pointsNeeded;
    }

    // Plays from the boot scene to the match's final board; fails the test where the game does not get there.
    void Play() {
        ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Menu"); }, 10));
        // The experience that picks the bots' band, as the lobby's player has it.
        Prefs::SetInt("Experience", experience);
        if (Progress* progress = Service::GetProgress())
            progress->Experience.Set(experience);
        ASSERT_TRUE(TapWhenShown(ModeButton()));
        ASSERT_TRUE(TapWhenShown("playButton"));
        ASSERT_TRUE(TapWhenShown("singlePlayerNoStartBoostButton"));
        autopilot.emplace();
        ASSERT_TRUE(RunUntil([] { return WidgetQueries::FindShown("continueButton") != nullptr; }, 150));
        Finish();
    }

    void Print() const {
        std::vector<std::string> turns;
        for (size_t turn = 0; turn < record.mordaxInTurn.size(); ++turn)
            turns.push_back(fmt::format("{} at {}s", record.mordaxInTurn[turn], record.secondsOfTurns[turn]));
        std::printf("%s, seed %llu: Mordax in turn %s; boat level %d, Mordax level %d; autopilot placed %d; won by "
                    "%s%s with %d; board%s\n",
                    Describe(setting).c_str(), static_cast<unsigned long long>(seed),
                    fmt::format("{}", fmt::join(turns, ", ")).c_str(), record.highestBoatLevel,
                    record.highestSharkLevel, record.autopilotPlace, record.winner.c_str(),
                    record.mordaxWon ? " (Mordax)" : "", record.winningScore, record.board.c_str());
        std::fflush(stdout);
    }

    MatchRecord record;
    int thirdStageAbove = 0; // A boat of a higher level shows its third model.

private:
    const char* ModeButton() const {
        switch (setting.mode) {
        case GameMode::SharkOnly:
            return "mordaxButton";
        case GameMode::BoatOnly:
            return "hunterButton";
        default:
            return "kingButton";
        }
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
            if (player->sharkOnly)
                record.sharkOnlyName = info.PlayerName;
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

        const GameState& state = *GameLogic::MatchState();
        if (!mordax.empty() && (record.mordaxInTurn.empty() || record.mordaxInTurn.back() != mordax)) {
            record.mordaxInTurn.push_back(mordax);
            const int length = GameLogic::gameData ? GameLogic::gameData->originalTime : 0;
            record.secondsOfTurns.push_back(length - static_cast<int>(state.GameTime.Get()));
        }
        record.highestSharkLevel = std::max(record.highestSharkLevel, int{state.SharkData.SharkLevel} + 1);
        if (mordaxNow == 1 && state.SharkData.PlayerName.Get() != mordax)
            record.longestMisnamed = std::max(record.longestMisnamed, ++record.stepsMordaxMisnamed);
        else
            record.stepsMordaxMisnamed = 0;
        const int slotsAsMordax = static_cast<int>(
            std::ranges::count_if(state.PlayerScores, [](const PlayerInfo& slot) { return bool{slot.IsShark}; }));
        record.mostMordaxAtOnce = std::max(record.mostMordaxAtOnce, slotsAsMordax);
    }

    // The board as the match's end orders it: the higher score first, and on equal scores the lower seat.
    void Finish() {
        const auto& scores = GameLogic::MatchState()->PlayerScores;
        const PlayerInfo* best = &scores.front();
        for (const PlayerInfo& slot : scores)
            if (slot.PlayerScore > best->PlayerScore)
                best = &slot;
        record.winner = best->PlayerName.Get();
        for (const PlayerInfo& slot : scores) {
            record.board += fmt::format(" {}", slot.PlayerScore.Get());
            const bool isMordaxSide = slot.PlayerName.Get() == record.sharkOnlyName;
            int& side = isMordaxSide ? record.mordaxScore : record.bestBoatScore;
            side = std::max(side, slot.PlayerScore.Get());
        }
        record.winningScore = best->PlayerScore.Get();
        record.mordaxWon = !record.sharkOnlyName.empty() && record.winner == record.sharkOnlyName;

        const PlayerBehavior* self = GameLogic::FindPlayer(GameLogic::gameData->myPlayer.Get());
        ASSERT_NE(self, nullptr);
        const std::string& own = self->State().PlayerInfo.PlayerName;
        const auto seat = std::ranges::find(scores, own, [](const PlayerInfo& slot) { return slot.PlayerName.Get(); });
        ASSERT_NE(seat, scores.end());
        record.autopilotPlace =
            1 + static_cast<int>(std::ranges::count_if(scores, [&](const PlayerInfo& slot) {
                const bool earlierSeat = &slot < &*seat;
                return slot.PlayerScore > seat->PlayerScore || (earlierSeat && slot.PlayerScore == seat->PlayerScore);
            }));
    }

    uint64_t seed;
    Setting setting;
    int experience = 0;
    TempFolder data; // Outlives the engine, whose stored settings live in it.
    std::optional<Engine> engine;
    std::optional<Autopilot> autopilot;
};

struct Seeding {
    uint64_t seed = 0;
    bool isNewPlayer = true;
};

void PrintTo(const Seeding& seeding, std::ostream* out) {
    *out << "seed " << seeding.seed << (seeding.isNewPlayer ? ", new player" : "");
}

class SeededClassicMatch : public testing::TestWithParam<Seeding>, public LogCheck {};

TEST_P(SeededClassicMatch, MordaxIsWonAndHandedOnAloneWhileBoatsGrowToTheirThirdStage) {
    SeededMatch match(GetParam().seed, {.isNewPlayer = GetParam().isNewPlayer});
    ASSERT_NO_FATAL_FAILURE(match.Play());
    match.Print();
    const MatchRecord& record = match.record;
    EXPECT_EQ(record.mostMordaxAtOnce, 1);
    EXPECT_GE(record.mordaxInTurn.size(), 2u) << "the role must be won and then change hands";
    EXPECT_LE(record.longestMisnamed, 1);
    EXPECT_GT(record.highestBoatLevel, match.thirdStageAbove);
    EXPECT_TRUE(record.sawThirdModel);
    EXPECT_LE(record.longestThirdModelHidden, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededClassicMatch,
                         testing::Values(Seeding{1}, Seeding{2}, Seeding{3}, Seeding{4, false}, Seeding{5, false},
                                         Seeding{6, false}));

// The seeded matches play alike in every build, and the sanitizers' build, several times slower, would only repeat
// the optimised build's figures; its memory checks have the invariant matches above.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool isSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool isSanitized = true;
#else
constexpr bool isSanitized = false;
#endif
#else
constexpr bool isSanitized = false;
#endif

// How many matches a balance row plays: a few, unless MORDAX_MATCH_SEEDS asks for more.
int SeedsToPlay() {
    const char* asked = std::getenv("MORDAX_MATCH_SEEDS");
    const int seeds = asked ? std::atoi(asked) : 0;
    return seeds > 0 ? seeds : 10;
}

template <class Number>
double Median(std::vector<Number> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// What a row of matches came to.
struct Tally {
    int matches = 0;
    std::vector<int> handOvers;
    std::vector<int> firstTaken;   // Seconds into the match.
    std::vector<int> heldFor;      // Seconds between one taking of the role and the next.
    std::vector<double> closeness; // Of the sides, in the one-sided modes.
    int autopilotWins = 0;
    int placesAdded = 0;
    int mordaxWins = 0;
    int highestBoatLevel = 0;
    int highestSharkLevel = 0;

    void Add(const MatchRecord& record) {
        ++matches;
        handOvers.push_back(record.HandOvers());
        if (!record.secondsOfTurns.empty())
            firstTaken.push_back(record.secondsOfTurns.front());
        for (size_t turn = 1; turn < record.secondsOfTurns.size(); ++turn)
            heldFor.push_back(record.secondsOfTurns[turn] - record.secondsOfTurns[turn - 1]);
        closeness.push_back(record.SidesCloseness());
        autopilotWins += record.autopilotPlace == 1 ? 1 : 0;
        placesAdded += record.autopilotPlace;
        mordaxWins += record.mordaxWon ? 1 : 0;
        highestBoatLevel = std::max(highestBoatLevel, record.highestBoatLevel);
        highestSharkLevel = std::max(highestSharkLevel, record.highestSharkLevel);
    }

    [[nodiscard]] double WinShare() const { return matches ? double(autopilotWins) / matches : 0; }

    // One row of the table in docs/balance.md.
    [[nodiscard]] std::string Row(const Setting& setting) const {
        const bool oneSided = setting.mode != GameMode::Classic;
        const auto [fewest, most] = std::ranges::minmax(handOvers);
        const std::string turns = oneSided
                                      ? "-"
                                      : fmt::format("{} ({} to {}); first at {}s, then every {}s", Median(handOvers),
                                                    fewest, most, Median(firstTaken), Median(heldFor));
        const std::string sides = oneSided
                                      ? fmt::format("Mordax {}, boats {}; the loser's score {:.0f}% of the winner's",
                                                    mordaxWins, matches - mordaxWins, 100 * Median(closeness))
                                      : "-";
        return fmt::format("| {} | {}{} | {} | {} | {:.0f}% (mean place {:.1f}) | {} | {} / {} |",
                           EnumName(setting.mode), setting.band + 1, setting.isNewPlayer ? ", first matches" : "",
                           matches, turns, 100 * WinShare(), matches ? double(placesAdded) / matches : 0, sides,
                           highestBoatLevel + 1, highestSharkLevel);
    }
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << Describe(setting);
}

class MatchBalance : public testing::TestWithParam<Setting>, public LogCheck {
protected:
    Tally PlayRow() {
        Tally tally;
        for (int seed = 1; seed <= SeedsToPlay() && !HasFatalFailure(); ++seed) {
            SeededMatch match(static_cast<uint64_t>(seed), GetParam());
            match.Play();
            if (HasFatalFailure())
                break;
            match.Print();
            tally.Add(match.record);
        }
        std::printf("%s\n", tally.Row(GetParam()).c_str());
        std::fflush(stdout);
        return tally;
    }
};

// The lines of a contest, loosely enough to hold over a few seeds: Mordax changes hands three times in a typical
// Classic match, the autopilot wins some matches against the easiest bots and not all, at most half against the
// hardest, and in the one-sided modes the losing side still comes within reach of the winner.
TEST_P(MatchBalance, PlaysAsAContest) {
    if (isSanitized)
        GTEST_SKIP() << "the optimised build measures the balance";
    const Setting& setting = GetParam();
    const Tally tally = PlayRow();
    ASSERT_FALSE(HasFatalFailure());
    if (setting.mode == GameMode::Classic) {
        EXPECT_GE(Median(tally.handOvers), 3);
        if (setting.band == 0) {
            EXPECT_GT(tally.autopilotWins, 0);
            EXPECT_LT(tally.autopilotWins, tally.matches);
        } else {
            EXPECT_LE(tally.WinShare(), 0.5);
        }
    } else {
        EXPECT_GE(Median(tally.closeness), 0.4);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MatchBalance,
                         testing::Values(Setting{.band = 0, .isNewPlayer = true}, Setting{.band = 0},
                                         Setting{.band = 3}, Setting{.mode = GameMode::SharkOnly},
                                         Setting{.mode = GameMode::BoatOnly}),
                         [](const testing::TestParamInfo<Setting>& info) {
                             return fmt::format("{}Band{}{}", EnumName(info.param.mode), info.param.band + 1,
                                                info.param.isNewPlayer ? "FirstMatches" : "");
                         });

} // namespace
