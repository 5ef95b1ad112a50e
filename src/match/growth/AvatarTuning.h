#pragma once

#include "platform/base/Describe.h"

// Boat speed by level; an avatar that is knocked out moves at 1.25 times it.
struct BoatConfig {
    float baseSpeed = 0;
    float speedIncreasePerLevel = 0;

    float SpeedAt(int level) const { return baseSpeed + speedIncreasePerLevel * static_cast<float>(level); }
};
DESCRIBE_FIELDS(BoatConfig, baseSpeed, speedIncreasePerLevel)

// Mordax speed by level, and the health that rescaling aims at.
struct SharkConfig {
    int baseHealth = 0;
    int healthIncreasePerLevel = 0;
    float baseSpeed = 0;
    float speedIncreasePerLevel = 0;

    float SpeedAt(int level) const { return baseSpeed + speedIncreasePerLevel * static_cast<float>(level); }
    int HealthAt(int level) const { return baseHealth + level * healthIncreasePerLevel; }
};
DESCRIBE_FIELDS(SharkConfig, baseHealth, healthIncreasePerLevel, baseSpeed, speedIncreasePerLevel)
