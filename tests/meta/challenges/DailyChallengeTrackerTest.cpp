/*
 * Checks how the tracker draws a day's three challenges, counts published records toward them, and
 * stores and restores them. Tests publish on a static event bus and call Launch again for a
 * restart, so what the new tracker shows must have passed through the stored settings. Changes
 * made directly on a tracker are lost at the next Launch unless something saves them first. SetDay
 * replaces the random draw where a test needs known types.
 */
#include "meta/challenges/DailyChallengeTracker.h"

#include "core/settings/Prefs.h"
#include "platform/data/JsonMapping.h"
#include "support/EngineTest.h"

#include <limits>
#include <set>
#include <tuple>

namespace {

using Type = DailyChallengeType;
using Events = DailyChallengeEvents;

DailyRewardConfig Coins(int amount) {
    return {.localizationTag = "Coins", .rewardType = DailyRewardType::Coins, .rewardAmount = amount};
}

// Three types in each tier, so that every draw has to step around the lower tiers' picks.
DailyChallengesConfig SmallConfig() {
    // With the same three types on offer in each tier, the easy and medium picks leave exactly one
    // type for the hard tier.
    const std::vector<DailyChallengeInfo> offers = {
        {Type::EliminateSwimmers, 5}, {Type::CollectCoins, 50}, {Type::EliminatePiers, 2}};
    DailyChallengesConfig config;
    for (const ChallengeTier tier : {ChallengeTier::Easy, ChallengeTier::Medium, ChallengeTier::Hard}) {
        config.challenges[tier] = offers;
        config.rewardPool[tier] = {Coins(10), Coins(20), Coins(30)};
    }
    config.totalRewardPool = {Coins(100), Coins(200)};
    return config;
}

class DailyChallengeTrackerTest : public EngineTest {
protected:
    // Nine hours before midnight on the last day of a year, so the first reset falls into the next
    // year.
    DailyChallengeTrackerTest() { Calendar::Set(DateTime(2026, 12, 31, 15)); }

    // The tracker as a new process starts it, over the stored settings of the last.
    DailyChallengeTracker& Launch() {
        // The old tracker goes first, so that it does not receive records meant for the new one.
        // References from an earlier Launch are dead afterwards; take them again or copy the
        // values before.
        if (services)
            DestroyNow(*services);
        services = &Spawn("Services", [](SceneObject& object) {
            // The config has to be in place before the tracker starts, because a first start
            // already draws from it.
            object.AddWith<DailyChallengeTracker>([](DailyChallengeTracker& tracker) {
                tracker.config = SmallConfig();
                tracker.totalChallenge.reward = 1; // as the component was saved
            });
        });
        return services->Get<DailyChallengeTracker>();
    }

    // Fixes the day's challenges, as a draw might have made them.
    static void SetDay(DailyChallengeTracker& tracker, DailyChallengeInfo easy, DailyChallengeInfo medium,
                       DailyChallengeInfo hard) {
        // Each assignment replaces the whole record and not just its info, so progress and claims
        // left by an earlier case do not carry over. Nothing is stored until a save.
        tracker.easyChallenge = {easy};
        tracker.mediumChallenge = {medium};
        tracker.hardChallenge = {hard};
    }

    SceneObject* services = nullptr;
};

TEST_F(DailyChallengeTrackerTest, TheFirstStartDrawsADayAndStoresItWithTheResetAtMidnight) {
    DailyChallengeTracker& tracker = Launch();
    EXPECT_TRUE(tracker.IsInitialized());
    EXPECT_EQ(Prefs::GetString("DailyChallengeResetStamp"), "01/01/2027 00:00:00");
    EXPECT_EQ(tracker.TimeUntilReset(), std::chrono::hours(9));
    EXPECT_TRUE(Logged("Selected easy challenge"));

    for (const ChallengeTier tier : {ChallengeTier::Easy, ChallengeTier::Medium, ChallengeTier::Hard}) {
        const DailyChallengeProgress& challenge = tracker.Challenge(tier);
        EXPECT_EQ(challenge.progress, 0);
        EXPECT_FALSE(challenge.claimed);
        // The reward is kept as an index into the tier's pool of 10, 20 and 30 coins: index 0 must
        // give 10 and index 2 must give 30.
        EXPECT_EQ(tracker.GetReward(tier).rewardAmount, 10 * (challenge.reward + 1));
    }
    EXPECT_EQ(Prefs::GetString("EasyDailyChallenge"), ToJson(tracker.easyChallenge).Dump());
    // Doubled braces are fmt's escape for literal ones. The type is stored as its number, so
    // renumbering the enum would change the meaning of days already saved.
    EXPECT_EQ(Prefs::GetString("HardDailyChallenge"),
              fmt::format(R"({{"info":{{"type":{},"goal":{}}},"progress":0,"reward":{},"claimed":false}})",
                          static_cast<int>(tracker.hardChallenge.info.type), tracker.hardChallenge.info.goal,
                          tracker.hardChallenge.reward));
    // Reward 1 is the value set in Launch, so a first start keeps the component's own total quest
    // and does not draw its reward. Index 1 of the total pool is the 200 coins checked below.
    EXPECT_EQ(Prefs::GetString("TotalDailyChallenge"),
              R"({"description":"Complete 10 Quests","goal":10,"progress":0,"reward":1,"claimed":false})");
    EXPECT_EQ(tracker.GetRewardInfo().rewardAmount, 200);
}

TEST_F(DailyChallengeTrackerTest, EveryDrawGivesTheThreeTiersThreeDifferentTypes) {
    DailyChallengeTracker& tracker = Launch();
    std::set<std::tuple<Type, Type, Type>> seen;
    for (int day = 0; day < 100; ++day) {
        // Draws a new day without a restart, so the hundred draws run on one tracker.
        tracker.SkipOneDay();
        const Type easy = tracker.easyChallenge.info.type, medium = tracker.mediumChallenge.info.type,
                   hard = tracker.hardChallenge.info.type;
        ASSERT_NE(medium, easy);
        ASSERT_NE(hard, easy);
        ASSERT_NE(hard, medium);
        seen.insert({easy, medium, hard});
    }
    // Three types over three tiers can be ordered in 3 * 2 * 1 = 6 ways. If these are equally
    // likely, a hundred draws miss one of them less than once in ten million runs.
    EXPECT_EQ(seen.size(), 6u); // Every order of the three types comes up.
}

// The day is written at 15:00 on 31 December 2026, with one challenge claimed and the total quest part done. A later
// start keeps it until the clock reaches the stamp's midnight, whatever the year; a clock set back keeps the day too,
// but ends it at the next midnight of that clock.
TEST_F(DailyChallengeTrackerTest, ADayLastsUntilItsMidnightAcrossTheYearAndWithTheClockSetBack) {
    // The first two rows sit on either side of the limit: one second before the stamp keeps the
    // day, and the stamp itself already starts a new one. In the set-back rows the stamp moves
    // earlier, so 10 March at 22:00 gives 11 March instead of 1 January.
    const struct {
        DateTime start;
        bool isNewDay;
        DateTime reset;
    } cases[] = {
        {DateTime(2026, 12, 31, 23, 59, 59), false, DateTime(2027, 1, 1)},
        {DateTime(2027, 1, 1), true, DateTime(2027, 1, 2)},
        {DateTime(2027, 6, 15, 8), true, DateTime(2027, 6, 16)},
        {DateTime(2026, 12, 30, 10), false, DateTime(2026, 12, 31)},
        {DateTime(2026, 3, 10, 22), false, DateTime(2026, 3, 11)},
    };
    for (const auto& [start, isNewDay, reset] : cases) {
        // Wiping the settings and resetting the clock before the first Launch gives each case the
        // same written day to start from.
        Prefs::DeleteAll();
        Calendar::Set(DateTime(2026, 12, 31, 15));
        DailyChallengeTracker& written = Launch();
        written.easyChallenge.progress = 3;
        written.easyChallenge.claimed = true;
        written.totalChallenge.progress = 4;
        written.SaveDailyChallengeProgress();
        // Copies, since the next Launch destroys the tracker that written refers to.
        const DailyChallengeProgress easy = written.easyChallenge;
        const DailyChallengeProgress medium = written.mediumChallenge;

        Calendar::Set(start);
        DailyChallengeTracker& tracker = Launch();
        SCOPED_TRACE(start.ToString());
        EXPECT_EQ(tracker.nextDay, reset);
        EXPECT_EQ(Prefs::GetDate("DailyChallengeResetStamp"), reset);
        EXPECT_EQ(tracker.TimeUntilReset(), reset - start);
        // The total quest is not bound to the day: its 4 survives whether or not the day changes.
        EXPECT_EQ(tracker.totalChallenge.progress, 4);
        if (isNewDay) {
            // Only progress and claim are compared here, because a new draw may pick the same type
            // again.
            EXPECT_EQ(tracker.easyChallenge.progress, 0);
            EXPECT_FALSE(tracker.easyChallenge.claimed);
        } else {
            EXPECT_EQ(tracker.easyChallenge, easy);
            EXPECT_EQ(tracker.mediumChallenge, medium);
        }
    }

    // Once the set-back clock reaches its midnight, the day ends.
    Calendar::Set(DateTime(2026, 3, 11));
    // Starts over the settings left by the last case, whose stamp is 11 March 2026, with the clock
    // standing exactly on it.
    DailyChallengeTracker& next = Launch();
    EXPECT_EQ(next.nextDay, DateTime(2026, 3, 12));
    EXPECT_FALSE(next.easyChallenge.claimed);
}

TEST_F(DailyChallengeTrackerTest, RunsAdvanceEachChallengeByItsOwnRule) {
    // Each row gives a challenge, its progress beforehand, the records published and the progress
    // expected. Eliminations and coins add up and stop at the goal: 49 coins plus 2 give 50. Score
    // and survival time keep the highest single value instead: 1200 followed by 800 stays 1200,
    // and 75 seconds replace 40 where a sum would give 115.
    const struct {
        DailyChallengeInfo info;
        int start;
        std::function<void()> publish;
        int expected;
    } cases[] = {
        {{Type::EliminateSwimmers, 5},
         0,
         [] {
             Events::Publish(Events::SwimmerEliminated{});
             Events::Publish(Events::SwimmerEliminated{});
         },
         2},
        {{Type::EliminatePiers, 2}, 2, [] { Events::Publish(Events::PierEliminated{}); }, 2},
        {{Type::EliminateSailBoats, 9}, 0, [] { Events::Publish(Events::PierEliminated{}); }, 0},
        {{Type::CollectCoins, 50}, 49, [] { Events::Publish(Events::coinCollected{2}); }, 50},
        {{Type::CollectCoins, 50}, 7, [] { Events::Publish(Events::coinCollected{0}); }, 7},
        {{Type::ScoreGoal, 5000},
         0,
         [] {
             Events::Publish(Events::ScoreGoalReached{1200});
             Events::Publish(Events::ScoreGoalReached{800});
         },
         1200},
        {{Type::ScoreGoal, 5000}, 1200, [] { Events::Publish(Events::ScoreGoalReached{7000}); }, 5000},
        {{Type::SurviveTimeGoal, 90}, 40, [] { Events::Publish(Events::SurviveTimeGoalReached{75}); }, 75},
        {{Type::MayhemGoal, 3}, 0, [] { Events::Publish(Events::MayhemGoalReached{1.9f}); }, 2},
        {{Type::MayhemGoal, 3}, 0, [] { Events::Publish(Events::MayhemGoalReached{2.0f}); }, 3},
        {{Type::MayhemGoal, 3},
         1,
         [] { Events::Publish(Events::MayhemGoalReached{std::numeric_limits<float>::quiet_NaN()}); },
         1},
        {{Type::DestructionGoal, 80}, 0, [] { Events::Publish(Events::DestructionGoalReached{79.99f}); }, 79},
        {{Type::DestructionGoal, 80}, 0, [] { Events::Publish(Events::DestructionGoalReached{1e30f}); }, 80},
        {{Type::RampageMatchCompleted, 2}, 1, [] { Events::Publish(Events::RampageMatchCompleted{}); }, 2},
        {{Type::ChestFound, 1}, 0, [] { Events::Publish(Events::ChestFound{}); }, 0},
    };
    DailyChallengeTracker& tracker = Launch();
    // The float rows cover rounding and extremes. Destruction drops the fraction, 79.99 giving 79,
    // and 1e30 stops at the goal of 80. Mayhem lands one above the whole part, 1.9 giving 2 and
    // 2.0 giving 3, while a NaN leaves the progress at 1.
    for (const auto& [info, start, publish, expected] : cases) {
        // The challenge under test is the hard one; the others have types that none of these records advance.
        SetDay(tracker, {Type::CollectPowerUps, 4}, {Type::EliminateBattleShips, 4}, info);
        tracker.hardChallenge.progress = start;
        tracker.hardChallenge.claimed = true; // Claiming does not stop the count.
        publish();
        EXPECT_EQ(tracker.hardChallenge.progress, expected) << EnumName(info.type);
        EXPECT_EQ(tracker.easyChallenge.progress, 0) << EnumName(info.type);
    }

    // Collecting coins also cuts every challenge down to its goal.
    SetDay(tracker, {Type::CollectCoins, 50}, {Type::ScoreGoal, 100}, {Type::EliminatePiers, 2});
    tracker.mediumChallenge.progress = 400;
    Events::Publish(Events::coinCollected{1});
    EXPECT_EQ(tracker.easyChallenge.progress, 1);
    EXPECT_EQ(tracker.mediumChallenge.progress, 100);
}

TEST_F(DailyChallengeTrackerTest, ProgressIsStoredByTheRunsEndAndEveryClaimEvenWhenTheTotalQuestIsFull) {
    DailyChallengeTracker& tracker = Launch();
    SetDay(tracker, {Type::EliminateSwimmers, 1}, {Type::CollectCoins, 50}, {Type::EliminatePiers, 2});
    tracker.SaveDailyChallengeProgress();
    Events::Publish(Events::SwimmerEliminated{});
    EXPECT_FALSE(Launch().easyChallenge.IsCompletedAndUnclaimed()); // Counted but never saved.

    // Taken again from services, because the Launch above destroyed the object that tracker refers
    // to.
    DailyChallengeTracker& counted = services->Get<DailyChallengeTracker>();
    Events::Publish(Events::SwimmerEliminated{});
    counted.SaveDailyChallengeProgress();
    EXPECT_TRUE(Launch().easyChallenge.IsCompletedAndUnclaimed());

    // The menu marks the claim and reports the finished quest, which advances the total and stores both.
    DailyChallengeTracker& claiming = services->Get<DailyChallengeTracker>();
    claiming.easyChallenge.claimed = true;
    // Published after the claim is marked, because handling this record is what stores the day; in
    // the other order the challenge would be saved as unclaimed.
    Events::Publish(Events::FinishedAQuest{});
    DailyChallengeTracker& restarted = Launch();
    EXPECT_TRUE(restarted.easyChallenge.claimed);
    EXPECT_EQ(restarted.totalChallenge.progress, 1);
    EXPECT_FALSE(restarted.AllDailyChallengesClaimed());

    // A full total quest counts no further, but the claim that reported it is stored all the same.
    restarted.totalChallenge.progress = 10;
    restarted.mediumChallenge.progress = 50;
    restarted.SaveDailyChallengeProgress();
    restarted.mediumChallenge.claimed = true;
    Events::Publish(Events::FinishedAQuest{});
    DailyChallengeTracker& full = Launch();
    EXPECT_TRUE(full.mediumChallenge.claimed);
    EXPECT_EQ(full.totalChallenge.progress, 10);
    EXPECT_TRUE(full.totalChallenge.IsCompletedAndUnclaimed());

    // Its claim starts a new total quest with a new reward.
    full.totalChallenge.claimed = true;
    // Stores the new quest itself: no save is called before the next Launch, which still finds it.
    full.ResetTotalQuestChallenge();
    const TotalQuestChallenge fresh = Launch().totalChallenge;
    EXPECT_EQ(fresh.progress, 0);
    EXPECT_EQ(fresh.goal, 10);
    EXPECT_FALSE(fresh.claimed);
    EXPECT_EQ(Prefs::GetString("TotalDailyChallenge"), ToJson(fresh).Dump());
}

TEST_F(DailyChallengeTrackerTest, StoredValuesThatCannotBeReadCountAsAbsentAndRewardIndexesAreClamped) {
    // Writes a complete valid day again for each case, with the easy challenge claimed and the
    // total quest at 6, so that damage done in one case does not reach the next.
    const auto writeDay = [this] {
        Prefs::DeleteAll();
        DailyChallengeTracker& tracker = Launch();
        tracker.easyChallenge.claimed = true;
        tracker.totalChallenge.progress = 6;
        tracker.SaveDailyChallengeProgress();
    };

    // A damaged stamp or day starts a new day, and the total quest carries over.
    for (const char* key : {"DailyChallengeResetStamp", "MediumDailyChallenge"}) {
        writeDay();
        Prefs::SetString(key, "{not what was written");
        DailyChallengeTracker& tracker = Launch();
        // The easy challenge's own record is intact in both cases, yet its claim is gone: one
        // unreadable key discards the whole day, not a single tier.
        EXPECT_FALSE(tracker.easyChallenge.claimed) << key;
        EXPECT_EQ(tracker.totalChallenge.progress, 6) << key;
        EXPECT_EQ(Prefs::GetString("DailyChallengeResetStamp"), "01/01/2027 00:00:00") << key;
    }

    // A damaged total quest is the component's own, and the day stays.
    writeDay();
    // This parses as JSON, but its goal is text where a number belongs. The record is then dropped
    // as a whole, so progress falls to 0 rather than staying at the stored 6.
    Prefs::SetString("TotalDailyChallenge", R"({"goal":"ten"})");
    DailyChallengeTracker& tracker = Launch();
    EXPECT_TRUE(tracker.easyChallenge.claimed);
    EXPECT_EQ(tracker.totalChallenge.progress, 0);

    // Indexes past either end of a pool name its nearest reward.
    DailyChallengeProgress hard = tracker.hardChallenge;
    // The hard pool has three rewards, so 99 is cut to index 2, worth 30 coins. The total quest's
    // -4 is raised to 0.
    hard.reward = 99;
    Prefs::SetString("HardDailyChallenge", ToJson(hard).Dump());
    Prefs::SetString("TotalDailyChallenge", R"({"description":"Complete 10 Quests","goal":10,"progress":2,)"
                                            R"("reward":-4,"claimed":false})");
    DailyChallengeTracker& clamped = Launch();
    EXPECT_EQ(clamped.hardChallenge.reward, 2);
    EXPECT_EQ(clamped.GetReward(ChallengeTier::Hard).rewardAmount, 30);
    EXPECT_EQ(clamped.totalChallenge.reward, 0);
    // Only the index is corrected; the rest of the record keeps its stored values.
    EXPECT_EQ(clamped.totalChallenge.progress, 2);
}

TEST_F(DailyChallengeTrackerTest, AnotherOpeningOfTheBusCutsOffEarlierReceiversAndItsEndDropsRecords) {
    DailyChallengeTracker& tracker = Launch();
    SetDay(tracker, {Type::EliminateSwimmers, 5}, {Type::CollectCoins, 50}, {Type::EliminatePiers, 2});
    // The tracker still exists after this, but its receivers belong to the former opening, so the
    // record does not reach it.
    Events::Init();
    Events::Publish(Events::SwimmerEliminated{});
    EXPECT_EQ(tracker.easyChallenge.progress, 0);

    DestroyNow(*services);
    // Cleared because the object is gone, and a later Launch would destroy it a second time.
    services = nullptr;
    // With the bus closed, publishing is quietly dropped while asking to receive throws, so a
    // publisher may outlive the bus but a receiver needs it open.
    EXPECT_NO_THROW(Events::Publish(Events::SwimmerEliminated{}));
    EXPECT_THROW(Events::Receive<Events::SwimmerEliminated>(), std::logic_error);
}

} // namespace
