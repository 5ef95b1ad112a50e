/*
 * Looks up, orders and validates the achievement definitions read from the data file. The lookups
 * return pointers into the achievements vector, so they hold only while that vector lives and is
 * not changed. Check states the rules that the rest of the code leans on, such as a single
 * definition for each id and a target above 0.
 */
#include "meta/achievements/AchievementsConfig.h"

#include "meta/progress/Progress.h"
#include "platform/base/Strings.h"
#include "platform/data/DataFile.h"

#include <algorithm>

const std::string& Achievement::RewardSkin(Platform platform) const {
    // Platforms other than the iPhone get the Android template.
    if (rewardOption == RewardOption::DeviceSpecific)
        return platform == Platform::IPhone ? iosSkin : androidSkin;
    return rewardSkin;
}

const Achievement* AchievementsConfig::GetWithId(AchievementId id) const {
    const auto found = std::ranges::find(achievements, id, &Achievement::id);
    return found == achievements.end() ? nullptr : &*found;
}

std::vector<const Achievement*> AchievementsConfig::GetExpAchievements() const {
    std::vector<const Achievement*> milestones;
    for (const Achievement& achievement : achievements)
        if (achievement.type == AchievementType::Experience)
            milestones.push_back(&achievement);
    // Pointers into the one array keep its order among equal targets.
    std::ranges::sort(milestones, [](const Achievement* a, const Achievement* b) {
        return a->amount != b->amount ? a->amount < b->amount : std::less<>{}(a, b);
    });
    return milestones;
}

AchievementsConfig AchievementsConfig::Load() {
    return LoadDataFile<AchievementsConfig>("achievements.json");
}

void AchievementsConfig::Check(const JsonPlace& place) const {
    // Catches both a missing and a doubled id. None is left out here and refused entry by entry
    // below.
    for (const auto& enumerator : enumerators<AchievementId>)
        if (enumerator.value != AchievementId::None)
            place.Require(std::ranges::count(achievements, enumerator.value, &Achievement::id) == 1, "achievements",
                          fmt::format("one definition of {}", enumerator.name));

    for (size_t i = 0; i < achievements.size(); ++i) {
        const Achievement& achievement = achievements[i];
        const std::string entry = fmt::format("achievements[{}]", i);
        place.Require(achievement.id != AchievementId::None, entry + ".id", "an achievement other than None");
        // GetProgressPercentage divides by the target, and a target of 0 would count as reached
        // from the start.
        place.Require(achievement.amount > 0, entry + ".amount", "a target above 0");
        // The experience bars show exactly the score achievements as their milestones.
        const bool isScore = Contains(EnumName(achievement.id), "SharkScore");
        // Holds in both directions: a score achievement must have the Experience type, and no
        // other achievement may have it.
        place.Require(isScore == (achievement.type == AchievementType::Experience), entry + ".type",
                      isScore ? "Experience, as for every SharkScore achievement" : "a type other than Experience");

        place.Require(achievement.reward != CatalogID::None && achievement.GetRewardId() != Progress::NoAdsItemId,
                      entry + ".reward", "a skin of the store");
        // The count includes the entry itself, hence 1. If two achievements shared a product, the
        // second would find it owned and grant nothing.
        place.Require(std::ranges::count(achievements, achievement.reward, &Achievement::reward) == 1,
                      entry + ".reward", "a product that no other achievement unlocks");
        // Only the templates that RewardSkin can return for this option are required.
        if (achievement.rewardOption == RewardOption::DeviceSpecific) {
            place.Require(!achievement.androidSkin.empty(), entry + ".androidSkin", "the Android model's template");
            place.Require(!achievement.iosSkin.empty(), entry + ".iosSkin", "the iPhone model's template");
        } else {
            place.Require(!achievement.rewardSkin.empty(), entry + ".rewardSkin", "the reward model's template");
        }
    }
}
