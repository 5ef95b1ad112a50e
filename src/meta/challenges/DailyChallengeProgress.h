#pragma once

#include "platform/base/Describe.h"

#include <string>

// The numbers are stored, so they never change.
enum class ChallengeTier { Easy = 0, Medium = 1, Hard = 2 };
DESCRIBE_ENUM(ChallengeTier, Easy, Medium, Hard)

// Stored as numbers; 12 was never used.
enum class DailyChallengeType {
    EliminateSwimmers = 0,
    EliminateBattleShips = 1,
    EliminateFishingBoat = 2,
    EliminatePoliceBoats = 3,
    EliminateSailBoats = 4,
    EliminateBuildings = 5,
    EliminatePiers = 6,
    CollectCoins = 7,
    CollectPowerUps = 8,
    RampageMatchCompleted = 9,
    ChestFound = 10, // Nothing counts towards it, so no challenge offers it.
    ScoreGoal = 11,
    SurviveTimeGoal = 13, // Seconds of the run clock.
    MayhemGoal = 14,      // Threat stars, counted from 1.
    DestructionGoal = 15, // Percent of a stage.
};
DESCRIBE_ENUM(DailyChallengeType, EliminateSwimmers, EliminateBattleShips, EliminateFishingBoat, EliminatePoliceBoats,
              EliminateSailBoats, EliminateBuildings, EliminatePiers, CollectCoins, CollectPowerUps,
              RampageMatchCompleted, ChestFound, ScoreGoal, SurviveTimeGoal, MayhemGoal, DestructionGoal)

// What a challenge asks: `goal` of `type`.
struct DailyChallengeInfo {
    DailyChallengeType type = DailyChallengeType::EliminateSwimmers;
    int goal = 0;
    bool operator==(const DailyChallengeInfo&) const = default;
};
DESCRIBE_FIELDS(DailyChallengeInfo, type, goal)

// One of the day's three challenges. Its stored JSON keeps these fields in this order.
struct DailyChallengeProgress {
    DailyChallengeInfo info;
    int progress = 0; // kept between 0 and the goal by the counting rules
    int reward = 0;   // an index into the reward pool of the challenge's tier
    bool claimed = false;
    bool operator==(const DailyChallengeProgress&) const = default;

    bool IsCompletedAndUnclaimed() const { return progress >= info.goal && !claimed; }
};
DESCRIBE_FIELDS(DailyChallengeProgress, info, progress, reward, claimed)

// The running quest that advances with each claimed daily challenge, whatever the day.
struct TotalQuestChallenge {
    std::string description = "Complete 10 Quests";
    int goal = 10;
    int progress = 0;
    int reward = 0; // an index into the total reward pool
    bool claimed = false;
    bool operator==(const TotalQuestChallenge&) const = default;

    bool IsCompletedAndUnclaimed() const { return progress >= goal && !claimed; }
};
DESCRIBE_FIELDS(TotalQuestChallenge, description, goal, progress, reward, claimed)
