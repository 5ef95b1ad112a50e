#pragma once

#include "platform/base/Describe.h"

#include <map>
#include <vector>

// The power-ups of a Mordax-mode run. The numbers key stored levels, so they never change.
enum class PowerUpType {
    ScoreMult = 0,
    CoinMult = 1,
    Invulnerability = 2,
    HealthDrop = 3,
    Magnet = 4,
    TsunamiWave = 5,
    ExtraTime = 6,
};
DESCRIBE_ENUM(PowerUpType, ScoreMult, CoinMult, Invulnerability, HealthDrop, Magnet, TsunamiWave, ExtraTime)

// One level of a power-up: the coins it costs to reach, and its strength (seconds, health, or the wave's reach).
struct PowUpLevelInfo {
    int price = 0;
    float stat = 0;
};
DESCRIBE_FIELDS(PowUpLevelInfo, price, stat)

// Entry i is level i; entry 0 is where every player starts, and its price is never charged.
struct PowerUpLevelData {
    std::vector<PowUpLevelInfo> stats;
};
DESCRIBE_FIELDS(PowerUpLevelData, stats)

// As data/powerups.json lists them.
struct PowerUpDataConfig {
    std::map<PowerUpType, PowerUpLevelData> info;
};
DESCRIBE_FIELDS(PowerUpDataConfig, info)
