/*
 * Words the titles of rewards and checks the data of single rewards, login weeks and the login
 * calendar. Each Check covers its own level only: a reward its fields, a week its length, the
 * calendar its number of weeks and the week that loops.
 */
#include "meta/challenges/DailyRewardConfig.h"

#include "platform/data/DataFile.h"

std::string DailyRewardConfig::Title(const std::string& term) const {
    // The limit itself is left out: 10 shows the term alone, and 11 is the first amount shown.
    return rewardAmount > 10 ? fmt::format("{} {}", rewardAmount, term) : term;
}

std::string DailyRewardConfig::TotalQuestTitle(const std::string& term) const {
    return fmt::format("{} {}", term, rewardAmount);
}

void DailyRewardConfig::Check(const JsonPlace& place) const {
    place.Require(!localizationTag.empty(), "localizationTag", "the tag of the reward's term");
    // A skin or a colour is given whole, so its amount may stay 0; coins, points and the hours of
    // a boost must be above 0.
    place.Require(rewardType == DailyRewardType::Skin || rewardType == DailyRewardType::ColorSwap || rewardAmount > 0,
                  "rewardAmount", "an amount above 0");
    // These two skins never change colour, so there is no colour of theirs to give.
    place.Require(rewardType != DailyRewardType::ColorSwap ||
                      (shark != SharkSkinType::DeviceMordax && shark != SharkSkinType::Skeleshark &&
                       colorId != ColorSwapSlotId::Default),
                  "colorId", "a colour other than the default, of a skin that changes colour");
}

void WeeklyRewardsConfig::Check(const JsonPlace& place) const {
    place.Require(weekRewards.size() == days, "weekRewards", "a reward for each of the 7 days");
}

DailyLoginConfig DailyLoginConfig::Load() {
    return LoadDataFile<DailyLoginConfig>("daily_login.json");
}

void DailyLoginConfig::Check(const JsonPlace& place) const {
    place.Require(weeklyRewardSets.size() >= 2, "weeklyRewardSets", "at least two login weeks");
    // With 3 weeks listed, 0 to 2 pass. The sign is tested before the cast, which would turn -1
    // into a huge index.
    place.Require(0 <= loopingWeek && static_cast<size_t>(loopingWeek) < weeklyRewardSets.size(), "loopingWeek",
                  "the index of a listed week");
}
