/*
 * Works out the achievements from the player's statistics and grants the products that claimed
 * ones should have brought. A word in the enumerator's name selects the statistic, and the
 * configured amount turns its value into a claimed flag and a progress figure.
 */
#include "meta/progress/Progress.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <algorithm>

std::map<AchievementId, AchievementProgress> Progress::WriteDefaultAchievements() {
    std::map<AchievementId, AchievementProgress> defaults;
    for (const auto& enumerator : enumerators<AchievementId>)
        if (enumerator.value != AchievementId::None)
            defaults[enumerator.value] = {false, 0};
    return defaults;
}

std::map<AchievementId, AchievementProgress> Progress::GetAchievementsFromStats() const {
    std::map<AchievementId, AchievementProgress> loaded;
    for (const auto& [id, name] : enumerators<AchievementId>) {
        if (id == AchievementId::None)
            continue;
        // A new achievement needs one of these four words in its name; without one it is logged
        // and left out of the result.
        if (Contains(name, "SharkScore"))
            loaded[id] = GetProgress(id, Experience.Value());
        else if (Contains(name, "AdWatch"))
            loaded[id] = GetProgress(id, AdsWatched.Value());
        else if (Contains(name, "PlayAgain"))
            loaded[id] = GetProgressAlt(id, ConsecutiveDaysPlayed.Value(), LongestConsecutiveDaysPlayedStreak.Value());
        else if (Contains(name, "FinishFirst"))
            loaded[id] = GetProgress(id, FirstPlaceWins.Value());
        else
            LogError("Tried to read an achievement with an unknown type");
    }
    return loaded;
}

void Progress::CheckForMissingAchievementRewards() {
    for (const Achievement& achievement : achievementsConfig.achievements) {
        const std::string& rewardId = achievement.GetRewardId();
        const auto found = achievements.find(achievement.id);
        // The owned list is searched anew each time, so a reward shared by two achievements is
        // added once.
        if (found != achievements.end() && found->second.claimed &&
            std::ranges::find(*InventoryIds, rewardId) == InventoryIds->end())
            AddInventoryItem(rewardId);
    }
}

AchievementProgress Progress::GetProgress(AchievementId id, int value) const {
    const Achievement* definition = achievementsConfig.GetWithId(id);
    if (!definition)
        throw std::invalid_argument(fmt::format("achievement {} has no definition", EnumName(id)));
    // For an amount of 100, a value of 140 gives claimed with 100, and 30 gives unclaimed with 30.
    return {value >= definition->amount, std::min(value, definition->amount)};
}

AchievementProgress Progress::GetProgressAlt(AchievementId id, int value, int alt) const {
    const Achievement* definition = achievementsConfig.GetWithId(id);
    if (!definition)
        throw std::invalid_argument(fmt::format("achievement {} has no definition", EnumName(id)));
    // The longest streak decides, so a broken streak does not take the achievement back. For an
    // amount of 7, a current streak of 2 and a longest of 9 give claimed with 7; a longest of 5
    // gives unclaimed with 2.
    const bool claimed = alt >= definition->amount;
    return {claimed, claimed ? definition->amount : value};
}
