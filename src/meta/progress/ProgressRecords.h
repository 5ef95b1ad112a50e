#pragma once

#include "mordaxmode/run/StageType.h"
#include "platform/base/Describe.h"

#include <string>
#include <utility>
#include <vector>

// The best Mordax-mode result of one stage. Completion is a percent from 0 to 100, to one decimal.
struct StageRecord {
    int score = 0;
    float completion = 0;
    bool operator==(const StageRecord&) const = default;
};
DESCRIBE_FIELDS(StageRecord, score, completion)

// The stored form holds two parallel lists (stage i has record i); `records` is the working state, kept in the order
// that stages were first added, and never stored.
struct StageRecords {
    std::vector<StageType> stagesList;
    std::vector<StageRecord> recordsList;
    std::vector<std::pair<StageType, StageRecord>> records;

    StageRecord* Find(StageType stage);
    void Set(StageType stage, StageRecord record);
    // The stored text, with the lists filled only while it is made.
    std::string ToJsonText();
};
DESCRIBE_FIELDS(StageRecords, stagesList, recordsList)

// Upgrade levels of the seven power-ups; 0 is not upgraded. The odd names are those stored on devices and the backend.
struct PowerUpLevels {
    int healthdrop = 0;
    int x2Coins = 0;
    int x2Score = 0;
    int tidalWave = 0;
    int invincibility = 0;
    int extraTime = 0;
    int Magnet = 0;
    bool operator==(const PowerUpLevels&) const = default;

    std::string ToJsonText() const;
    // A text that cannot be read gives all levels 0.
    static PowerUpLevels FromJsonText(std::string_view text);
};
DESCRIBE_FIELDS(PowerUpLevels, healthdrop, x2Coins, x2Score, tidalWave, invincibility, extraTime, Magnet)
