/*
 * Turns score gains, day streaks and watched videos into progress on the achievements, and grants
 * a reward when a target is reached. Every step forward passes through Advance, which writes the
 * new amount to the progress store and then calls GrantAchievementReward if the achievement is
 * reached and unclaimed. The state lives in the store's map, while the targets and products come
 * from achieveConfig. Apart from the subscriptions in OnStart, the store is required, and its
 * absence throws.
 */
#include "meta/achievements/AchievementTracker.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace {

// One video counts toward all of these at once, since UpdateAdAchievements steps each by 1.
constexpr AchievementId adAchievements[] = {AchievementId::AdWatchThree, AchievementId::AdWatchFive,
                                            AchievementId::AdWatchFifteen, AchievementId::AdWatchThirty,
                                            AchievementId::AdWatchFortyFive};
constexpr AchievementId dayAchievements[] = {AchievementId::PlayAgainNextDay, AchievementId::PlayAgainThreeDay,
                                             AchievementId::PlayAgainSevenDay};

// The achievements are kept by the progress store, which the game always has.
Progress& Store() {
    Progress* progress = Service::GetProgress();
    if (!progress)
        throw std::logic_error("achievements need the progress store");
    return *progress;
}

} // namespace

void AchievementTracker::OnStart() {
    // The locator is filled once every service is built, after they all woke.
    if (Progress* progress = Service::GetProgress()) {
        progress->scoreGained.Add(this, &AchievementTracker::UpdateScoreAchievements);
        progress->daysStreakGrew.Add(this, &AchievementTracker::UpdateDaysAchievements);
        progress->daysStreakBroken.Add(this, &AchievementTracker::ResetDaysAchievement);
    }
}

void AchievementTracker::Advance(AchievementId id, const std::function<int(int amount, int target)>& step) {
    const Achievement* definition = achieveConfig.GetWithId(id);
    if (!definition)
        throw std::invalid_argument(fmt::format("achievement {} has no definition", EnumName(id)));
    // Works on a copy, so the map is written only when the amount was below its target. A record
    // that is already reached but unclaimed skips the step and still gets its grant.
    Progress& progress = Store();
    AchievementProgress record = progress.achievements[id];
    if (record.amount < definition->amount) {
        record.amount = step(record.amount, definition->amount);
        // Must be stored before the grant, because GrantAchievementReward reads the record from
        // the map again and writes that amount back.
        progress.achievements[id] = record;
    }
    if (!record.claimed && record.amount >= definition->amount)
        GrantAchievementReward(id);
}

void AchievementTracker::RegisterAchievement(AchievementId id) {
    Advance(id, [](int amount, int) { return amount + 1; });
}

void AchievementTracker::RegisterScoreAchievement(AchievementId id, int score) {
    // The sum is made in 64 bits, so a large score cannot overflow before the cap applies. With 90
    // of 100 reached, a score of 30 gives min(120, 100) = 100.
    Advance(id, [score](int amount, int target) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(amount) + score, target));
    });
}

void AchievementTracker::UpdateScoreAchievements(int score) {
    LogInfo("Updating score achievements by {}", score);
    // Membership goes by the enumerator's name, so a new id containing "SharkScore" joins in
    // without a list to extend.
    for (const auto& enumerator : enumerators<AchievementId>)
        if (Contains(enumerator.name, "SharkScore"))
            RegisterScoreAchievement(enumerator.value, score);
}

void AchievementTracker::UpdateDaysAchievements() {
    LogInfo("SHOULD UPDATE DAY");
    for (const AchievementId id : dayAchievements)
        RegisterAchievement(id);
}

void AchievementTracker::ResetAchievement(AchievementId id) {
    const Achievement* definition = achieveConfig.GetWithId(id);
    if (!definition)
        throw std::invalid_argument(fmt::format("achievement {} has no definition", EnumName(id)));
    AchievementProgress& record = Store().achievements[id];
    // A broken streak clears only unfinished progress: with a target of 7, an amount of 5 drops to
    // 0 while 7 stays 7.
    if (record.amount < definition->amount)
        record.amount = 0;
}

void AchievementTracker::ResetDaysAchievement() {
    for (const AchievementId id : dayAchievements)
        ResetAchievement(id);
}

void AchievementTracker::UpdateAdAchievements() {
    Progress& progress = Store();
    const int watched = Progress::SaturatingAdd(progress.AdsWatched.Value(), 1);
    Prefs::SetInt("AdsWatched", watched);
    for (const AchievementId id : adAchievements)
        RegisterAchievement(id);
    progress.AdsWatched.Set(watched);
    // Comes last, so the new count and whatever the achievements gained are already in the store
    // when the push is asked for.
    progress.backendPushWanted.Invoke();
}

void AchievementTracker::GrantAchievementReward(AchievementId id) {
    const Achievement* definition = achieveConfig.GetWithId(id);
    if (!definition)
        throw std::invalid_argument(fmt::format("achievement {} has no definition", EnumName(id)));
    Progress& progress = Store();
    const AchievementProgress record = progress.achievements[id];

    // Raised before ownership is checked, so the toast also appears for a product the player
    // already has.
    AchievementCompleted->Invoke(id, toastSeconds);

    const std::string& rewardId = definition->GetRewardId();
    // An owned product is not granted a second time. Neither outcome event is raised then, but the
    // achievement is still marked claimed below.
    if (std::ranges::find(*Progress::InventoryIds, rewardId) != Progress::InventoryIds->end()) {
        LogInfo("Achievement reward was already in Inventory");
    } else {
        const Action granted(this, [this] { AchievementRewardGranted.Invoke(); });
        const Action notGranted(this, [this] { AchievementRewardNotGranted.Invoke(); });
        if (grantItem) {
            grantItem(rewardId, granted, notGranted, EnumName(id));
        } else {
            Progress::AddInventoryItem(rewardId);
            granted();
        }
    }

    // The claimed mark keeps later calls of Advance from granting again; the amount is carried
    // over unchanged.
    progress.achievements[id] = {true, record.amount};
}
