#pragma once

#include "match/growth/AvatarTuning.h"
#include "match/growth/BotDifficulty.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

struct MatchMakingConfig {
    float serverSearchTime = 0;   // seconds of the quick-match wait
    float randomServerChance = 0; // kept for the editor; nothing reads it
};
DESCRIBE_FIELDS(MatchMakingConfig, serverSearchTime, randomServerChance)

struct ProgressionConfig {
    int32_t rewardedAdSPReward = 0; // the fixed prize of a rewarded ad
    float rewardedScoreMult = 1;    // a rewarded ad grants (this − 1) × the last gain on top
};
DESCRIBE_FIELDS(ProgressionConfig, rewardedAdSPReward, rewardedScoreMult)

struct MatchConfig {
    float matchTime = 0; // seconds on the match clock
    // Boat levels above which a boat shows its second and third model stage.
    int32_t firstBoatEvolution = 0;
    int32_t secondBoatEvolution = 0;
    float pickUpSpawnRate = 0; // seconds between the host's swimmer spawns
    float respawnTimer = 0;    // seconds before a wrecked or eaten boat returns
    BoatConfig boat;
    SharkConfig shark;
    BotDifficulty botDifficulty;
    int32_t easySharkGames = 0; // how many first matches are easy
    int32_t winBuffAmount = 0;  // first-place wins from which bots score in full
    int32_t botScoreNerf = 0;   // below those wins, bots' gains are divided by this; 0 lets them score nothing
    float continueDelay = 0;    // seconds before the Continue button shows at the match end
    std::vector<std::string> botNameList;

    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(MatchConfig, matchTime, firstBoatEvolution, secondBoatEvolution, pickUpSpawnRate, respawnTimer, boat,
                shark, botDifficulty, easySharkGames, winBuffAmount, botScoreNerf, continueDelay, botNameList)

// Matchmaking, progression and match tuning, under the keys that the stored form has always used.
struct GameData {
    MatchMakingConfig MatchMaking;
    ProgressionConfig Progression;
    MatchConfig Match;
};
DESCRIBE_FIELDS(GameData, MatchMaking, Progression, Match)

// Read-only while the game runs.
struct GameConfig {
    GameData gameData;
};
DESCRIBE_FIELDS(GameConfig, gameData)
