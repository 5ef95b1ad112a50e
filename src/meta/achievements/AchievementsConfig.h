#pragma once

#include "meta/progress/SkinTypes.h"
#include "meta/store/CatalogID.h"
#include "platform/base/Describe.h"
#include "platform/device/Device.h"

#include <string>
#include <vector>

class JsonPlace;

// Stored and sent by value, and by name to analytics, so neither ever changes.
enum class AchievementId {
    None = 0,
    AdWatchFive = 1,
    AdWatchFifteen = 2,
    AdWatchThirty = 3,
    FinishFirst = 4,
    PlayAgainNextDay = 5,
    PlayAgainThreeDay = 6,
    PlayAgainSevenDay = 7,
    SharkScoreOne = 8,
    SharkScoreTwo = 9,
    SharkScoreThree = 10,
    SharkScoreFour = 11,
    SharkScoreFive = 12,
    SharkScoreSix = 13,
    SharkScoreSeven = 14,
    SharkScoreEight = 15,
    SharkScoreNine = 16,
    SharkScoreTen = 17,
    SharkScoreEleven = 18,
    SharkScoreTwelve = 19,
    SharkScoreThirteen = 20,
    SharkScoreFourteen = 21,
    AdWatchThree = 22,
    AdWatchFortyFive = 23,
    SharkScoreFifteen = 24,
    SharkScoreSixteen = 25,
    SharkScoreSeventeen = 26,
    SharkScoreEighteen = 27,
};
DESCRIBE_ENUM(AchievementId, None, AdWatchFive, AdWatchFifteen, AdWatchThirty, FinishFirst, PlayAgainNextDay,
              PlayAgainThreeDay, PlayAgainSevenDay, SharkScoreOne, SharkScoreTwo, SharkScoreThree, SharkScoreFour,
              SharkScoreFive, SharkScoreSix, SharkScoreSeven, SharkScoreEight, SharkScoreNine, SharkScoreTen,
              SharkScoreEleven, SharkScoreTwelve, SharkScoreThirteen, SharkScoreFourteen, AdWatchThree,
              AdWatchFortyFive, SharkScoreFifteen, SharkScoreSixteen, SharkScoreSeventeen, SharkScoreEighteen)

enum class AchievementType { None = 0, Ad = 1, Experience = 2, Time = 3 };
DESCRIBE_ENUM(AchievementType, None, Ad, Experience, Time)

// Whether the reward's model depends on the phone it is shown on.
enum class RewardOption { Normal = 0, DeviceSpecific = 1 };
DESCRIBE_ENUM(RewardOption, Normal, DeviceSpecific)

// A long-term goal that unlocks a store product for free once reached.
struct Achievement {
    AchievementId id = AchievementId::None;
    CatalogID reward = CatalogID::None; // the product it unlocks
    RewardOption rewardOption = RewardOption::Normal;
    AchievementType type = AchievementType::None;
    // Template paths of the reward's model: the phone's own with DeviceSpecific, otherwise `rewardSkin`.
    std::string androidSkin;
    std::string iosSkin;
    std::string rewardSkin;
    std::string achievementName;
    std::string description; // shown where the achievement's term is empty; the terms live in the translations
    int amount = 0;          // the target

    const std::string& RewardSkin(Platform platform) const;
    std::string GetRewardId() const { return ProductId(reward); }
    float GetProgressPercentage(int progress) const {
        return static_cast<float>(progress) / static_cast<float>(amount);
    }
    bool IsCompleted(int progress) const { return progress >= amount; }
};
DESCRIBE_FIELDS(Achievement, id, reward, rewardOption, type, androidSkin, iosSkin, rewardSkin, achievementName,
                description, amount)

// One player's progress toward one achievement, held in the progress store's map.
struct AchievementProgress {
    bool claimed = false;
    int amount = 0;
    bool operator==(const AchievementProgress&) const = default;
};

enum class RewardType { Boat = 0, Shark = 1 };
DESCRIBE_ENUM(RewardType, Boat, Shark)

// A skin reward described by its kind. The achievements name their reward as a product, so nothing reads this.
struct AchievementReward {
    RewardType typeOfSkin = RewardType::Boat;
    SharkSkinType sharkType = SharkSkinType::Mordax;
    BoatSkinType boatType = BoatSkinType::RedFishingBoat;
};
DESCRIBE_FIELDS(AchievementReward, typeOfSkin, sharkType, boatType)

// The achievement definitions, as data/achievements.json lists them.
struct AchievementsConfig {
    std::vector<Achievement> achievements;

    // The first with that id, or null.
    const Achievement* GetWithId(AchievementId id) const;
    // The experience milestones, lowest target first; equal targets keep their order.
    std::vector<const Achievement*> GetExpAchievements() const;

    static AchievementsConfig Load();
    // One definition for each id but None, each with a target and a product of its own.
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(AchievementsConfig, achievements)
