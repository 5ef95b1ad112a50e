/*
 * Keeps the day's three challenges and the running total quest, and stores them in the preferences
 * as JSON beside a stamp of the midnight that ends the day. On waking it opens the event bus, then
 * loads the stored day or draws a new one, and only then starts tracking. Drawing replaces the
 * three daily challenges but leaves the total quest alone. Changes made here reach the preferences
 * through WriteDailyChallengeProgress, which writes all four records together.
 */
#include "meta/challenges/DailyChallengeTracker.h"

#include "core/settings/Prefs.h"
#include "platform/base/Log.h"
#include "platform/data/JsonMapping.h"
#include "platform/math/Random.h"

#include <algorithm>

namespace {

// These keys name data already saved on players' devices. Under a changed key the old record reads
// as absent: a daily one causes a new draw, and the total quest starts over.
constexpr std::string_view resetStampKey = "DailyChallengeResetStamp";
constexpr std::string_view easyKey = "EasyDailyChallenge";
constexpr std::string_view mediumKey = "MediumDailyChallenge";
constexpr std::string_view hardKey = "HardDailyChallenge";
constexpr std::string_view totalKey = "TotalDailyChallenge";

// On a Tuesday at 15:30 this is Wednesday 00:00.
DateTime TomorrowsMidnight() {
    return DateTime::Now().Date() + std::chrono::days(1);
}

template <class Record>
void Write(std::string_view key, const Record& record) {
    Prefs::SetString(key, ToJson(record).Dump());
}

// A record that is absent or cannot be read leaves the one held as it is.
template <class Record>
bool Read(std::string_view key, Record& record) {
    const std::optional<Record> stored = TryFromJsonText<Record>(Prefs::GetString(key));
    if (stored)
        record = *stored;
    return stored.has_value();
}

int DrawIndex(size_t count) {
    return GameRandom().Int(0, static_cast<int>(count));
}

// Being a template on the tracker, the one switch serves both the const and the non-const
// Challenge, and the result is const when the tracker is.
template <class Tracker>
auto& ChallengeOf(Tracker& tracker, ChallengeTier tier) {
    switch (tier) {
    case ChallengeTier::Easy:
        return tracker.easyChallenge;
    case ChallengeTier::Medium:
        return tracker.mediumChallenge;
    case ChallengeTier::Hard:
        return tracker.hardChallenge;
    }
    throw std::invalid_argument("no such challenge tier");
}

} // namespace

void DailyChallengeTracker::OnWake() {
    DailyChallengeEvents::Init();
    RefreshDailyChallenges();
    StartTracking();
    isInitialized = true;
}

void DailyChallengeTracker::OnEnd() {
    DailyChallengeEvents::Dispose();
}

void DailyChallengeTracker::RefreshDailyChallenges() {
    // A stamp that cannot be read counts as none. The stored total quest is kept either way: only a new day is drawn.
    const std::optional<DateTime> stamp = Prefs::GetDate(resetStampKey);
    // Read before the stamp is judged, because this also restores the total quest, which has to
    // survive a new day. Otherwise the write at the end would overwrite it with the one held in
    // memory.
    const bool dayIsStored = ReadDailyChallengeProgress();
    if (stamp) {
        nextDay = *stamp;
        if (!HasToResetChallenges() && dayIsStored) {
            // A stamp beyond tomorrow means that the clock went back past the day it was written on. The day's
            // challenges stay, and end at the next midnight of the clock as it is now.
            if (nextDay > TomorrowsMidnight()) {
                // For example, a stamp of Friday 00:00 with the clock set back to Monday becomes
                // Tuesday 00:00. A stamp equal to tomorrow's midnight is the normal case and is
                // left alone.
                WriteTimeTrackInfo();
                ReadTimeTrackInfo();
            }
            return;
        }
    }
    // Reached without a readable stamp, on a new day, or when any of the three daily records could
    // not be read. One bad record therefore redraws all three.
    WriteTimeTrackInfo();
    ReadTimeTrackInfo();
    SelectDailyChallengesAndRewards();
    WriteDailyChallengeProgress();
}

bool DailyChallengeTracker::AllDailyChallengesClaimed() const {
    return easyChallenge.claimed && hardChallenge.claimed && mediumChallenge.claimed;
}

DailyChallengeProgress& DailyChallengeTracker::Challenge(ChallengeTier tier) {
    return ChallengeOf(*this, tier);
}

const DailyChallengeProgress& DailyChallengeTracker::Challenge(ChallengeTier tier) const {
    return ChallengeOf(*this, tier);
}

// The challenge stores only an index, so the reward follows the current config rather than the one
// it was drawn from.
const DailyRewardConfig& DailyChallengeTracker::GetReward(ChallengeTier tier) const {
    return config.Reward(tier, Challenge(tier).reward);
}

void DailyChallengeTracker::ResetTotalQuestChallenge() {
    totalChallenge = TotalQuestChallenge{};
    // The fresh record has reward index 0, so a new one is drawn before everything is saved.
    SelectTotalQuestReward();
    WriteDailyChallengeProgress();
}

void DailyChallengeTracker::SkipOneDay() {
    // Moves the stored stamp, not the clock. The refresh then reads it back as it would after a
    // restart.
    Prefs::SetDate(resetStampKey, DateTime::Now() - std::chrono::days(1));
    RefreshDailyChallenges();
}

void DailyChallengeTracker::SkipXHours(int) {
    SkipOneDay();
}

void DailyChallengeTracker::SkipXMinutes(int) {
    SkipOneDay();
}

void DailyChallengeTracker::WriteTimeTrackInfo() {
    Prefs::SetDate(resetStampKey, TomorrowsMidnight());
}

void DailyChallengeTracker::ReadTimeTrackInfo() {
    nextDay = Prefs::GetDate(resetStampKey).value_or(TomorrowsMidnight());
}

void DailyChallengeTracker::SelectDailyChallengesAndRewards() {
    hardChallenge.claimed = false;
    mediumChallenge.claimed = false;
    easyChallenge.claimed = false;

    // Draws among the tier's entries whose type is not taken yet, so the day's challenges have
    // three different types. At least one entry must remain: a tier offering three distinct types
    // always leaves one, as at most two are taken.
    const auto drawOtherThan = [&](ChallengeTier tier, std::initializer_list<DailyChallengeType> taken) {
        std::vector<const DailyChallengeInfo*> candidates;
        for (const DailyChallengeInfo& info : config.challenges.at(tier))
            if (std::ranges::find(taken, info.type) == taken.end())
                candidates.push_back(&info);
        return *GameRandom().Pick(candidates);
    };
    easyChallenge.info = drawOtherThan(ChallengeTier::Easy, {});
    LogInfo("Selected easy challenge");
    // The order matters, since each draw excludes the types drawn before it. If easy took
    // ScoreGoal and medium CollectCoins, hard picks from entries of neither type.
    mediumChallenge.info = drawOtherThan(ChallengeTier::Medium, {easyChallenge.info.type});
    hardChallenge.info = drawOtherThan(ChallengeTier::Hard, {easyChallenge.info.type, mediumChallenge.info.type});

    // Old progress could already meet the new goal, and with the claim cleared the challenge would
    // count as completed at once.
    easyChallenge.progress = 0;
    mediumChallenge.progress = 0;
    hardChallenge.progress = 0;

    for (const ChallengeTier tier : {ChallengeTier::Easy, ChallengeTier::Medium, ChallengeTier::Hard})
        Challenge(tier).reward = DrawIndex(config.rewardPool.at(tier).size());
}

void DailyChallengeTracker::SelectTotalQuestReward() {
    totalChallenge.reward = DrawIndex(config.totalRewardPool.size());
}

bool DailyChallengeTracker::ReadDailyChallengeProgress() {
    // Each read is a statement of its own, so a failure in one does not keep the others from
    // loading.
    const bool easyRead = Read(easyKey, easyChallenge);
    const bool mediumRead = Read(mediumKey, mediumChallenge);
    const bool hardRead = Read(hardKey, hardChallenge);
    // The result is ignored on purpose: a missing total quest keeps the one held and does not
    // force a new day.
    Read(totalKey, totalChallenge);
    // A pool may have shrunk since the index was stored.
    for (const ChallengeTier tier : {ChallengeTier::Easy, ChallengeTier::Medium, ChallengeTier::Hard})
        Challenge(tier).reward = config.ClampRewardIndex(tier, Challenge(tier).reward);
    totalChallenge.reward = config.ClampTotalRewardIndex(totalChallenge.reward);
    return easyRead && mediumRead && hardRead;
}

void DailyChallengeTracker::WriteDailyChallengeProgress() {
    Write(easyKey, easyChallenge);
    Write(mediumKey, mediumChallenge);
    Write(hardKey, hardChallenge);
    Write(totalKey, totalChallenge);
}
