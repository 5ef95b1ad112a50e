/*
 * Works out what a rewarded ad is worth, from the progression config, the component's own prizes
 * or the last gain saved in the preferences. GetReward picks the source by mode. Drawn and fixed
 * prizes then pass through GetMultipliedReward, while the bonuses on a last gain do not.
 */
#include "meta/services/RewardedAdManager.h"

#include "core/collections/WeightedPick.h"
#include "core/settings/Prefs.h"
#include "flow/config/GameConfig.h"
#include "meta/progress/Progress.h"
#include "platform/math/Random.h"

namespace {

// A run's score is worth one shark point for each whole share of this.
constexpr int scorePerSharkPoint = 22000;

// Falls back to a default config when none is bound. That one is static, so the returned reference
// stays valid.
const ProgressionConfig& ProgressionOf(const std::shared_ptr<const GameConfig>& config) {
    static const ProgressionConfig unset;
    return config ? config->gameData.Progression : unset;
}

} // namespace

float RewardedAdManager::GetMultipliedReward(float amount) const {
    return Progress::PurchasedNoAds() ? amount * 2 : amount;
}

float RewardedAdManager::GetReward(RewardMode mode) const {
    switch (mode) {
    case RewardMode::MultiplyWinnings:
        return BonusOnLastGain("LastSPGained");
    case RewardMode::RandomRange:
        return GetMultipliedReward(static_cast<float>(DrawWeightedPrize()));
    case RewardMode::MordaxModePrize:
        return GetMultipliedReward(mordaxModePrize);
    case RewardMode::BoatModePrize:
        return GetMultipliedReward(boatModePrize);
    case RewardMode::StaticAmount:
    // A mode without a case of its own pays the same as StaticAmount.
    default:
        return GetMultipliedReward(static_cast<float>(ProgressionOf(gameConfig).rewardedAdSPReward));
    }
}

float RewardedAdManager::GetMultipliedCoinReward() const {
    return BonusOnLastGain("LastCoinsGained");
}

int RewardedAdManager::GetConvertedScoreReward(int score) const {
    // Integer division drops the remainder: 65000 gives 2 points, and 21999 gives 0.
    return score / scorePerSharkPoint;
}

// The rewarded double adds (multiplier − 1) times the last gain, boost included, and the ad removal leaves it alone.
float RewardedAdManager::BonusOnLastGain(std::string_view storedKey) const {
    // With a multiplier of 3 and a last gain of 40, the bonus is 80, which brings the total to
    // 120.
    return (ProgressionOf(gameConfig).rewardedScoreMult - 1) * static_cast<float>(Prefs::GetInt(storedKey));
}

int RewardedAdManager::DrawWeightedPrize() const {
    const auto prize = PickWeighted(weightedPrizes, &WeightedPrize::weight);
    // The end iterator means nothing was drawn, as with an empty list, and must not be
    // dereferenced, so the prize is 0.
    return prize == weightedPrizes.end() ? 0 : prize->amount;
}
