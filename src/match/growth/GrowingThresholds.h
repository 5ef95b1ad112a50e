#pragma once

#include "match/growth/AvatarTuning.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <vector>

// One boat level. A boat leaves the level once its score exceeds `score`; the last row is never left.
struct GrowInfo {
    int score = 0;
    int damage = 0;        // of an ordinary bullet
    float size = 1;        // scale of the boat models and the sizes derived from them
    float bulletSpeed = 0; // world units a second
    float maxSpeed = 0;    // kept for the editor; nothing reads it

    int Score() const { return score; }
    int Damage() const { return damage; }
    float Size() const { return size; }
    float MaxSpeed() const { return maxSpeed; }
};
DESCRIBE_FIELDS(GrowInfo, score, damage, size, bulletSpeed, maxSpeed)

// One Mordax level. `health` is the health at selection and the cap of rescaled health.
struct SharkGrowInfo {
    int score = 0;
    float size = 1;
    int health = 0;
    float maxSpeed = 0; // kept for the editor; nothing reads it

    int Score() const { return score; }
    float Size() const { return size; }
    int Health() const { return health; }
    float MaxSpeed() const { return maxSpeed; }
};
DESCRIBE_FIELDS(SharkGrowInfo, score, size, health, maxSpeed)

// How avatars grow: one row a level, indexed by BoatLevel and SharkLevel. Shared by every avatar and the match data.
struct GrowingThresholds {
    // The start boost sets level 2 directly, so each table needs at least three rows.
    static constexpr size_t minimumRows = 3;

    std::vector<GrowInfo> boatGrowth;
    std::vector<SharkGrowInfo> sharkGrowth;
    float firstBulletSpeed = 0;
    float bulletSpeedIncrement = 0;
    int baseBoatScore = 0;  // score unit for eating a boat
    int baseSharkScore = 0; // score unit for killing Mordax

    const std::vector<GrowInfo>& BoatGrowth() const { return boatGrowth; }
    const std::vector<SharkGrowInfo>& SharkGrowth() const { return sharkGrowth; }
    int BaseBoatScore() const { return baseBoatScore; }
    int BaseSharkScore() const { return baseSharkScore; }

    // For the editor: row i gets firstBulletSpeed + i × bulletSpeedIncrement.
    void GenerateBulletSpeeds();

    // Throws a DataError naming the file and the key.
    static GrowingThresholds Load();

    void Check(const JsonPlace& place) const;
    // Each Mordax row's health must be the one that rescaling aims at for its level. Throws a DataError.
    void CheckSharkHealths(const SharkConfig& shark) const;
};
DESCRIBE_FIELDS(GrowingThresholds, boatGrowth, sharkGrowth, firstBulletSpeed, bulletSpeedIncrement, baseBoatScore,
                baseSharkScore)
