/*
 * Tests the lookup of power-up stats and prices by level, then the shipped tables for power-ups,
 * shark skins and boats. The first test takes one loadout through several steps, so its
 * expectations build on the levels set before them. The second reads the data files and shows
 * where a model depends on the platform.
 */
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/SkinsConfig.h"
#include "platform/device/Device.h"

#include "platform/data/DataFile.h"

#include <gtest/gtest.h>

TEST(PlayerLoadoutTest, StatsAndPricesFollowTheLevelOfEachType) {
    PlayerLoadout loadout;
    // Each row is a price and a stat, and the level is the row's index. The stat comes from the
    // current row, the price from the next: level 0 gives 8 and asks 100.
    loadout.powUpData.info[PowerUpType::ScoreMult].stats = {{0, 8}, {100, 10}, {300, 12}, {700, 14}};
    EXPECT_EQ(loadout.GetPowerUpStat(PowerUpType::ScoreMult), 8);
    EXPECT_EQ(loadout.GetPowerUpLvlPrice(PowerUpType::ScoreMult), 100);

    loadout.SetPowerUpLevel(PowerUpType::ScoreMult, 3);
    EXPECT_EQ(loadout.powerUpLevels.x2Score, 3);
    EXPECT_EQ(loadout.GetPowerUpStat(PowerUpType::ScoreMult), 14);
    // Level 3 is the last of the four rows, and -1 says that there is nothing left to buy.
    EXPECT_EQ(loadout.GetPowerUpLvlPrice(PowerUpType::ScoreMult), -1);

    // A stored level beyond the table keeps the strongest stat rather than reading past it.
    loadout.SetPowerUpLevel(PowerUpType::ScoreMult, 9);
    EXPECT_EQ(loadout.GetPowerUpStat(PowerUpType::ScoreMult), 14);
    // 42 is no power-up type: reading its level answers -1, and setting it changes no field.
    EXPECT_EQ(loadout.GetPowerUpLevel(static_cast<PowerUpType>(42)), -1);
    loadout.SetPowerUpLevel(static_cast<PowerUpType>(42), 1);
    EXPECT_EQ(loadout.powerUpLevels, (PowerUpLevels{.x2Score = 9}));

    // Each type has its own field.
    for (const auto& enumerator : enumerators<PowerUpType>)
        loadout.SetPowerUpLevel(enumerator.value, static_cast<int>(enumerator.value) + 1);
    // Each level was the type's numeric value plus one, so the seven numbers differ and a type
    // that wrote to another's field would show.
    EXPECT_EQ(loadout.powerUpLevels, (PowerUpLevels{4, 2, 1, 6, 3, 7, 5}));
}

TEST(PlayerLoadoutTest, TheShippedTablesHaveEveryPowerUpSkinAndBoat) {
    const auto powerUps = LoadDataFile<PowerUpDataConfig>("powerups.json");
    for (const auto& enumerator : enumerators<PowerUpType>)
        EXPECT_EQ(powerUps.info.at(enumerator.value).stats.size(), 6u) << enumerator.name;

    const auto skins = LoadDataFile<SkinsConfig>("skins.json");
    // DeviceMordax alone among the skins tried here follows the platform, and the editor gets the
    // Android model.
    EXPECT_EQ(skins.SharkModel(SharkSkinType::DeviceMordax, Platform::IPhone), skins.deviceSharkIos);
    EXPECT_EQ(skins.SharkModel(SharkSkinType::DeviceMordax, Platform::Android), skins.deviceSharkAndroid);
    EXPECT_EQ(skins.SharkModel(SharkSkinType::DeviceMordax, Platform::Editor), skins.deviceSharkAndroid);
    EXPECT_EQ(skins.SharkModel(SharkSkinType::Tiger, Platform::IPhone),
              skins.sharkSkins.at(SharkSkinType::Tiger).model);
    EXPECT_FALSE(skins.Boat(BoatSkinType::PirateBoat).shipWreck.empty());

    EXPECT_EQ(EnumName(SharkSkinType::MechaMordax), "MechaMordax");
    // Pins the number 8 to its name, so inserting a boat ahead of it fails here.
    EXPECT_EQ(EnumName(static_cast<BoatSkinType>(8)), "PellamBoat");
}
