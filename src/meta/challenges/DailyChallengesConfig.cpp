/*
 * Looks up the rewards of the daily challenges and checks the data that the challenges are drawn
 * from. Lookups go through ListOf, which gives an empty list for a tier without an entry, and
 * ClampIndex, which pulls an index into the pool. Check holds the data to what the rest relies on:
 * filled lists, goals that can be counted towards, and three different types for each possible
 * draw. The rewards are returned by reference into the config's own pools, so they last only as
 * long as those pools are unchanged.
 */
#include "meta/challenges/DailyChallengesConfig.h"

#include "platform/data/DataFile.h"

#include <algorithm>
#include <stdexcept>

namespace {

// ListOf returns a reference, so its fallback must outlive the call; these two last as long as the
// program.
const std::vector<DailyRewardConfig> noRewards;
const std::vector<DailyChallengeInfo> noChallenges;

template <class Value>
const std::vector<Value>& ListOf(const std::map<ChallengeTier, std::vector<Value>>& lists, ChallengeTier tier,
                                 const std::vector<Value>& none) {
    const auto found = lists.find(tier);
    return found == lists.end() ? none : found->second;
}

int ClampIndex(int index, size_t count) {
    // With 3 rewards, index 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0
    // for an empty pool, as std::clamp needs bounds in order; the 0 returned then names no reward.
    return std::clamp(index, 0, std::max(static_cast<int>(count) - 1, 0));
}

const DailyRewardConfig& At(const std::vector<DailyRewardConfig>& pool, int index) {
    // ClampIndex gives 0 even for an empty pool, so that case has to be stopped before indexing.
    if (pool.empty())
        throw std::out_of_range("a reward pool is empty");
    return pool[static_cast<size_t>(ClampIndex(index, pool.size()))];
}

bool HasTypeOtherThan(const std::vector<DailyChallengeInfo>& list, std::initializer_list<DailyChallengeType> taken) {
    // False for an empty list, so an empty tier fails the check on types as well.
    return std::ranges::any_of(
        list, [&](const DailyChallengeInfo& info) { return std::ranges::find(taken, info.type) == taken.end(); });
}

} // namespace

const DailyRewardConfig& DailyChallengesConfig::Reward(ChallengeTier tier, int index) const {
    return At(ListOf(rewardPool, tier, noRewards), index);
}

const DailyRewardConfig& DailyChallengesConfig::TotalReward(int index) const {
    return At(totalRewardPool, index);
}

int DailyChallengesConfig::ClampRewardIndex(ChallengeTier tier, int index) const {
    // Unlike Reward, this does not throw when the tier has no rewards; it gives 0.
    return ClampIndex(index, ListOf(rewardPool, tier, noRewards).size());
}

int DailyChallengesConfig::ClampTotalRewardIndex(int index) const {
    return ClampIndex(index, totalRewardPool.size());
}

DailyChallengesConfig DailyChallengesConfig::Load() {
    return LoadDataFile<DailyChallengesConfig>("daily_challenges.json");
}

void DailyChallengesConfig::Check(const JsonPlace& place) const {
    const auto checkRewards = [&](const std::vector<DailyRewardConfig>& pool, const std::string& key) {
        // TotalReward and Reward throw when their pool is empty, so an empty one is caught here,
        // when the data is checked.
        place.Require(!pool.empty(), key, "at least one reward");
        for (size_t i = 0; i < pool.size(); ++i)
            // The challenge menu pays nothing else.
            place.Require(pool[i].rewardType == DailyRewardType::Coins ||
                              pool[i].rewardType == DailyRewardType::SharkPoints,
                          fmt::format("{}[{}].rewardType", key, i), "Coins or SharkPoints");
    };

    // Goes through the tiers of the enumeration and not the keys of the map, so a tier that the
    // data leaves out is reported as empty instead of being passed over.
    for (const auto& enumerator : enumerators<ChallengeTier>) {
        const std::string tier(enumerator.name);
        const std::vector<DailyChallengeInfo>& list = ListOf(challenges, enumerator.value, noChallenges);
        place.Require(!list.empty(), "challenges." + tier, "at least one challenge");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string entry = fmt::format("challenges.{}[{}]", tier, i);
            place.Require(list[i].type != DailyChallengeType::ChestFound, entry + ".type",
                          "a type that runs count; nothing counts ChestFound");
            // CountOne adds only while the progress is below the goal, so from 0 a goal of 0 would
            // leave nothing to count.
            place.Require(list[i].goal > 0, entry + ".goal", "a goal above 0");
            place.Require(list[i].type != DailyChallengeType::DestructionGoal || list[i].goal <= 100, entry + ".goal",
                          "a percent of a stage, at most 100");
        }
        checkRewards(ListOf(rewardPool, enumerator.value, noRewards), "rewardPool." + tier);
    }
    checkRewards(totalRewardPool, "totalRewardPool");

    // Each tier is drawn from the entries whose type the lower tiers have not taken, so every pair of lower picks
    // must leave the next tier something.
    const auto& medium = ListOf(challenges, ChallengeTier::Medium, noChallenges);
    const auto& hard = ListOf(challenges, ChallengeTier::Hard, noChallenges);
    // Say Easy lists CollectCoins, while Medium and Hard both list CollectCoins and
    // EliminatePiers. Medium can still take EliminatePiers, but then Hard has nothing left, so the
    // check on Hard fails. Pairs of equal type are skipped, as they cannot be drawn together.
    for (const DailyChallengeInfo& easy : ListOf(challenges, ChallengeTier::Easy, noChallenges)) {
        place.Require(HasTypeOtherThan(medium, {easy.type}), "challenges.Medium",
                      fmt::format("a challenge of another type than {}", EnumName(easy.type)));
        for (const DailyChallengeInfo& middle : medium)
            if (middle.type != easy.type)
                place.Require(HasTypeOtherThan(hard, {easy.type, middle.type}), "challenges.Hard",
                              fmt::format("a challenge of another type than {} and {}", EnumName(easy.type),
                                          EnumName(middle.type)));
    }
}
