/*
 * Runs the progress store and the achievement tracker as two components of one object, and checks
 * how experience, watched videos and played days turn into claimed achievements and owned
 * products. Launch builds the pair and, called again, acts as a restart: it clears the static
 * lists but keeps the stored settings, so what survives must come from those. It registers both
 * services before it initializes the data, and steps one frame at the end. Completed achievements
 * are gathered in toasts, in the order they are announced.
 */
#include "meta/achievements/AchievementTracker.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "support/EngineTest.h"

namespace {

using Id = AchievementId;

class AchievementTrackerTest : public EngineTest {
protected:
    AchievementTrackerTest() {
        Calendar::Set(DateTime(2026, 6, 15, 12));
        Launch();
    }

    // Both services as a new process starts them over the stored settings of the last, after the first menu load.
    void Launch() {
        if (services)
            DestroyNow(*services);
        // These lists are static and outlive the destroyed object; without clearing them, a
        // product from the previous launch would still count as owned.
        Progress::InventoryIds->clear();
        Progress::StageInventoryIds->clear();
        Progress::IsFirstInstall = true;
        services = &Spawn("Services", [](SceneObject& object) {
            object.Add<Progress>();
            object.Add<AchievementTracker>();
        });
        Service::SetProgress(services->Get<Progress>());
        Service::SetAchievementTracker(services->Get<AchievementTracker>());
        progress().InitializeGameData();
        // The event is static too. Without Clear, a second Launch in the same test would record
        // each toast twice, and a handler from an earlier test would use a fixture that is gone.
        AchievementTracker::AchievementCompleted->Clear();
        AchievementTracker::AchievementCompleted->Add([this](Id id, float seconds) {
            toasts.push_back(id);
            EXPECT_EQ(seconds, 4);
        });
        Step(); // The tracker follows the store from its first frame.
    }

    Progress& progress() { return services->Get<Progress>(); }
    AchievementTracker& tracker() { return services->Get<AchievementTracker>(); }
    // GetWithId gives null for an id without a definition, so Target and Reward may only be asked
    // about defined ids.
    int Target(Id id) { return tracker().achieveConfig.GetWithId(id)->amount; }
    std::string Reward(Id id) { return tracker().achieveConfig.GetWithId(id)->GetRewardId(); }
    static bool Owns(const std::string& product) {
        return std::ranges::find(*Progress::InventoryIds, product) != Progress::InventoryIds->end();
    }

    SceneObject* services = nullptr;
    std::vector<Id> toasts;
};

TEST_F(AchievementTrackerTest, ExperienceGainsReachScoreAchievementsOnceAndGrantTheirProducts) {
    const int target = Target(Id::SharkScoreFive);
    // Fifty points short of the target. The gain below is 100 / 2 = 50, doubled to 100, so this
    // achievement would end 50 above its target and must be cut back to it, while SharkScoreOne is
    // reached exactly.
    progress().achievements[Id::SharkScoreFive] = {false, target - 50};
    // A running boost doubles what is gained, and the achievements count what was gained.
    Prefs::SetDate("ExpBoostEnd", DateTime::Now() + std::chrono::hours(1));
    progress().UpdateExperienceWithScore(Target(Id::SharkScoreOne) / 2);

    EXPECT_EQ(progress().achievements[Id::SharkScoreFive], (AchievementProgress{true, target}));
    EXPECT_EQ(progress().achievements[Id::SharkScoreOne], (AchievementProgress{true, Target(Id::SharkScoreOne)}));
    EXPECT_EQ(progress().achievements[Id::SharkScoreTwo], (AchievementProgress{false, Target(Id::SharkScoreOne)}));
    EXPECT_EQ(toasts, (std::vector{Id::SharkScoreOne, Id::SharkScoreFive}));
    EXPECT_TRUE(Owns(Reward(Id::SharkScoreOne)));
    EXPECT_TRUE(Owns(Reward(Id::SharkScoreFive)));
    EXPECT_FALSE(Owns(Reward(Id::SharkScoreTwo)));
    EXPECT_TRUE(Logged("Updating score achievements by 100"));

    // Once every score achievement is claimed, more experience changes nothing.
    for (const Achievement* milestone : tracker().achieveConfig.GetExpAchievements())
        progress().achievements[milestone->id] = {true, milestone->amount};
    const auto before = progress().achievements;
    toasts.clear();
    progress().UpdateExperienceWithScore(1'000'000);
    EXPECT_EQ(progress().achievements, before);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(AchievementTrackerTest, AReachedAchievementIsGrantedOnlyOnce) {
    // With a target of 1 the first registration completes it, so the second meets an achievement
    // that is already claimed.
    ASSERT_EQ(Target(Id::FinishFirst), 1);
    int granted = 0;
    tracker().AchievementRewardGranted.Add([&] { ++granted; });
    tracker().RegisterAchievement(Id::FinishFirst);
    tracker().RegisterAchievement(Id::FinishFirst);
    EXPECT_EQ(progress().achievements[Id::FinishFirst], (AchievementProgress{true, 1}));
    EXPECT_EQ(toasts, std::vector{Id::FinishFirst});
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(std::ranges::count(*Progress::InventoryIds, Reward(Id::FinishFirst)), 1);
}

TEST_F(AchievementTrackerTest, AProductOwnedAlreadyIsNotGrantedAgainButTheAchievementIsClaimed) {
    // Owning the product beforehand separates the two results: the achievement is still claimed
    // and announced, but the grant must not be called.
    Progress::AddInventoryItem(Reward(Id::FinishFirst));
    int granted = 0;
    tracker().grantItem = [&](auto&&...) { ++granted; };
    tracker().RegisterAchievement(Id::FinishFirst);
    EXPECT_TRUE(Logged("Achievement reward was already in Inventory"));
    EXPECT_EQ(toasts, std::vector{Id::FinishFirst});
    EXPECT_TRUE(progress().achievements[Id::FinishFirst].claimed);
    EXPECT_EQ(granted, 0);
}

TEST_F(AchievementTrackerTest, TheStoresGrantTakesTheProductAndTheAchievementsName) {
    std::vector<std::string> asked;
    // Answers with success at once and leaves the other action alone, so the grant is over by the
    // time UpdateScoreAchievements returns.
    tracker().grantItem = [&](const std::string& product, const Action& success, const Action&,
                              const std::string& achievement) {
        asked = {product, achievement};
        success();
    };
    int granted = 0;
    tracker().AchievementRewardGranted.Add([&] { ++granted; });
    tracker().UpdateScoreAchievements(Target(Id::SharkScoreOne));
    EXPECT_EQ(asked, (std::vector<std::string>{Reward(Id::SharkScoreOne), "SharkScoreOne"}));
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Owns(Reward(Id::SharkScoreOne))); // The store's grant adds it, not the tracker.
}

TEST_F(AchievementTrackerTest, EachWatchedVideoCountsTowardTheAdAchievementsAndIsPushed) {
    int pushes = 0;
    // The comparison yields 0 or 1, so pushes grows only on log lines that equal the message
    // exactly.
    const LogSink pushCounter(
        [&](LogLevel, std::string_view line) { pushes += line == "Pushing the progress to the backend"; });
    for (int i = 0; i < Target(Id::AdWatchThree); ++i)
        tracker().UpdateAdAchievements();
    EXPECT_EQ(progress().AdsWatched.Value(), 3);
    EXPECT_EQ(Prefs::GetInt("AdsWatched"), 3);
    EXPECT_EQ(pushes, 3);
    EXPECT_TRUE(progress().achievements[Id::AdWatchThree].claimed);
    // One video counts toward both ad achievements: the third closes AdWatchThree and leaves
    // AdWatchFive at 3, unclaimed.
    EXPECT_EQ(progress().achievements[Id::AdWatchFive], (AchievementProgress{false, 3}));
    EXPECT_TRUE(Owns(Reward(Id::AdWatchThree)));
}

TEST_F(AchievementTrackerTest, DayAchievementsGrowWithTheLongestStreakAndABreakResetsThoseNotReached) {
    const auto playOn = [this](DateTime day) {
        Calendar::Set(day);
        progress().GetConsecutiveDays();
    };
    playOn(DateTime(2026, 6, 15));
    playOn(DateTime(2026, 6, 16));
    // Three days in a row make a streak of 2, since the first day follows no other. That passes
    // the next-day target of 1, where progress stops, and leaves the longer two at 2.
    playOn(DateTime(2026, 6, 17));
    EXPECT_EQ(progress().achievements[Id::PlayAgainNextDay], (AchievementProgress{true, 1}));
    EXPECT_EQ(progress().achievements[Id::PlayAgainThreeDay], (AchievementProgress{false, 2}));
    EXPECT_EQ(progress().achievements[Id::PlayAgainSevenDay], (AchievementProgress{false, 2}));
    EXPECT_TRUE(Logged("SHOULD UPDATE DAY"));

    // The gap from the 17th to the 21st breaks the streak.
    playOn(DateTime(2026, 6, 21));
    EXPECT_EQ(progress().achievements[Id::PlayAgainNextDay], (AchievementProgress{true, 1}));
    EXPECT_EQ(progress().achievements[Id::PlayAgainThreeDay], (AchievementProgress{false, 0}));
    EXPECT_EQ(progress().achievements[Id::PlayAgainSevenDay], (AchievementProgress{false, 0}));
}

TEST_F(AchievementTrackerTest, EveryLoadRebuildsTheAchievementsFromTheStatisticsAndOwnsTheirProducts) {
    // A fresh device starts with every achievement unreached.
    EXPECT_EQ(progress().achievements, Progress::WriteDefaultAchievements());
    EXPECT_EQ(progress().achievements.size(), 27u);

    // Written straight to the settings, so the launch below has to derive the achievements from
    // these statistics alone. Four videos, for example, close AdWatchThree at its target of 3 and
    // leave AdWatchFive at 4.
    Prefs::SetInt("Experience", Target(Id::SharkScoreThree));
    Prefs::SetInt("AdsWatched", 4);
    Prefs::SetInt("ConsecutiveDaysPlayed", 2);
    Prefs::SetInt("LongestConsecutiveDaysPlayedStreak", 3);
    Launch();
    const auto& loaded = progress().achievements;
    EXPECT_EQ(loaded.at(Id::SharkScoreThree), (AchievementProgress{true, Target(Id::SharkScoreThree)}));
    EXPECT_EQ(loaded.at(Id::SharkScoreFour), (AchievementProgress{false, Target(Id::SharkScoreThree)}));
    EXPECT_EQ(loaded.at(Id::AdWatchThree), (AchievementProgress{true, 3}));
    EXPECT_EQ(loaded.at(Id::AdWatchFive), (AchievementProgress{false, 4}));
    // The day achievements are reached by the longest streak, and count the current one until then.
    EXPECT_EQ(loaded.at(Id::PlayAgainThreeDay), (AchievementProgress{true, 3}));
    EXPECT_EQ(loaded.at(Id::PlayAgainSevenDay), (AchievementProgress{false, 2}));
    EXPECT_EQ(loaded.at(Id::FinishFirst), (AchievementProgress{false, 0}));
    // A claimed achievement whose product went missing owns it again.
    for (const Id id : {Id::SharkScoreOne, Id::SharkScoreThree, Id::AdWatchThree, Id::PlayAgainThreeDay})
        EXPECT_TRUE(Owns(Reward(id))) << EnumName(id);
    EXPECT_FALSE(Owns(Reward(Id::SharkScoreFour)));
}

TEST_F(AchievementTrackerTest, WhatAFreshDeviceReachesBeforeItsFirstMenuLoadIsKept) {
    // The first tutorial run pays before the menu has ever loaded.
    Prefs::DeleteAll();
    // Builds the services by hand, because Launch would initialize the data at once and this test
    // has to earn points before that.
    DestroyNow(*services);
    Progress::InventoryIds->clear();
    services = &Spawn("Services", [](SceneObject& object) {
        object.Add<Progress>();
        object.Add<AchievementTracker>();
    });
    Service::SetProgress(services->Get<Progress>());
    // The tracker follows the store only from its first frame, so experience gained before this
    // step would not reach it.
    Step();
    progress().UpdateExperienceWithScore(Target(Id::SharkScoreOne));
    ASSERT_TRUE(progress().achievements[Id::SharkScoreOne].claimed);

    // Initialization now runs over progress already made, and must neither drop the claim nor lose
    // the 100 points counted toward SharkScoreTwo.
    progress().InitializeGameData();
    EXPECT_EQ(progress().achievements[Id::SharkScoreOne], (AchievementProgress{true, Target(Id::SharkScoreOne)}));
    EXPECT_EQ(progress().achievements[Id::SharkScoreTwo], (AchievementProgress{false, Target(Id::SharkScoreOne)}));
    EXPECT_EQ(progress().achievements.size(), 27u);
}

} // namespace
