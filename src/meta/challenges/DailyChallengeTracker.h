#pragma once

#include "meta/challenges/DailyChallengeEvents.h"
#include "meta/challenges/DailyChallengesConfig.h"
#include "platform/base/DateTime.h"
#include "platform/scene/Component.h"

// The day's three challenges and the running total quest. A new day draws three challenges of different types, and
// runs advance them through the daily-challenge bus; the challenge menu shows them and marks them claimed. All four
// live in the stored settings as JSON, beside the moment of the next reset. One of the services.
class DailyChallengeTracker : public Component {
public:
    DailyChallengesConfig config = DailyChallengesConfig::Load();
    // What the first run starts from, before anything is stored; afterwards what is stored.
    DailyChallengeProgress easyChallenge;
    DailyChallengeProgress mediumChallenge;
    DailyChallengeProgress hardChallenge;
    TotalQuestChallenge totalChallenge;
    // The local midnight that ends the day of the current challenges.
    DateTime nextDay;

    bool IsInitialized() const { return isInitialized; }

    // Opens the bus, picks up the day and starts counting.
    void OnWake() override;
    void OnEnd() override;

    // Starts a new day when one is due, and otherwise reads the stored challenges back. At wake, and when the
    // challenge menu's countdown ends.
    void RefreshDailyChallenges();
    // Negative once the reset is due.
    TimeSpan TimeUntilReset() const { return nextDay - DateTime::Now(); }
    bool AllDailyChallengesClaimed() const;

    DailyChallengeProgress& Challenge(ChallengeTier tier);
    const DailyChallengeProgress& Challenge(ChallengeTier tier) const;
    // The rewards that the records' indexes name.
    const DailyRewardConfig& GetReward(ChallengeTier tier) const;
    const DailyRewardConfig& GetRewardInfo() const { return config.TotalReward(totalChallenge.reward); }

    // The run's end calls this once it has published its goals.
    void SaveDailyChallengeProgress() { WriteDailyChallengeProgress(); }
    // Once the total quest's reward is paid: a new quest at 0 with a new reward, stored.
    void ResetTotalQuestChallenge();

    // For developers: each makes the next refresh start a new day, and refreshes. The arguments are not used.
    void SkipOneDay();
    void SkipXHours(int hours);
    void SkipXMinutes(int minutes);

private:
    void WriteTimeTrackInfo();
    void ReadTimeTrackInfo();
    bool HasToResetChallenges() const { return DateTime::Now() >= nextDay; }
    void SelectDailyChallengesAndRewards();
    void SelectTotalQuestReward();
    // Reads each record that is stored and readable over the one held. True when all three of the day's were.
    bool ReadDailyChallengeProgress();
    void WriteDailyChallengeProgress();

    // Subscribes the counting rules to the bus.
    void StartTracking();
    // Applies `rule` to each of the day's challenges of `type`: easy, medium, then hard.
    template <class Rule>
    void Advance(DailyChallengeType type, Rule rule);
    // A result of the run's end: reaching the goal fills the challenge, and otherwise the best result stands.
    void AdvanceToBest(DailyChallengeType type, int result);
    void CountOne(DailyChallengeType type);

    void OnFinishedAQuest(const DailyChallengeEvents::FinishedAQuest&);
    void OnCoinCollected(const DailyChallengeEvents::coinCollected& record);

    bool isInitialized = false;
};
