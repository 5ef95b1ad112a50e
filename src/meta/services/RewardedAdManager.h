#pragma once

#include "platform/base/Describe.h"
#include "platform/scene/Component.h"

#include <memory>

struct GameConfig;

enum class RewardMode { MultiplyWinnings, RandomRange, StaticAmount, MordaxModePrize, BoatModePrize };

struct WeightedPrize {
    int amount = 0;
    int weight = 0;
};
DESCRIBE_FIELDS(WeightedPrize, amount, weight)

// Says how much a rewarded ad pays. It grants nothing itself.
class RewardedAdManager : public Component {
public:
    std::shared_ptr<const GameConfig> gameConfig;
    std::vector<WeightedPrize> weightedPrizes;
    int staticPrize = 0;
    float mordaxModePrize = 0;
    float boatModePrize = 0;

    // Doubled for a player who owns the ad removal.
    float GetMultipliedReward(float amount) const;
    float GetReward(RewardMode mode) const;
    // What a rewarded video adds to the last gain of coins.
    float GetMultipliedCoinReward() const;
    // A run's score in shark points.
    int GetConvertedScoreReward(int score) const;

private:
    float BonusOnLastGain(std::string_view storedKey) const;
    int DrawWeightedPrize() const;
};
DESCRIBE_FIELDS(RewardedAdManager, weightedPrizes, staticPrize, mordaxModePrize, boatModePrize)
