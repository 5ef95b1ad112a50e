#pragma once

#include "platform/base/Describe.h"

// A skin is stored and sent as its name, so names and values never change.
enum class SharkSkinType {
    Mordax = 0,
    Hammerhead = 1,
    BattleScarred = 2,
    Whale = 3,
    Basking = 4,
    Bull = 5,
    Thresher = 6,
    Goblin = 7,
    Tiger = 8,
    MechaMordax = 9,
    DeviceMordax = 10, // Looks like the phone it is played on.
    HoloMordax = 11,
    Rockcandy = 12,
    Bunny = 13,
    Skeleshark = 14,
};
DESCRIBE_ENUM(SharkSkinType, Mordax, Hammerhead, BattleScarred, Whale, Basking, Bull, Thresher, Goblin, Tiger,
              MechaMordax, DeviceMordax, HoloMordax, Rockcandy, Bunny, Skeleshark)

// A boat's look, stored and sent as its name like the shark's.
enum class BoatSkinType {
    RedFishingBoat = 0,
    BlueFishingBoat = 1,
    GreenFishingBoat = 2,
    OrangeFishingBoat = 3,
    MotorBoat = 4,
    MorwenBoat = 5,
    SailingBoat = 6,
    SubmarineBoat = 7,
    PellamBoat = 8,
    PoliceBoat = 9,
    PolynesianBoat = 10,
    RacingBoat = 11,
    SharkHunterBoat = 12,
    RiverBoat = 13,
    HovercraftBoat = 14,
    SwanBoat = 15,
    PirateBoat = 16,
};
DESCRIBE_ENUM(BoatSkinType, RedFishingBoat, BlueFishingBoat, GreenFishingBoat, OrangeFishingBoat, MotorBoat, MorwenBoat,
              SailingBoat, SubmarineBoat, PellamBoat, PoliceBoat, PolynesianBoat, RacingBoat, SharkHunterBoat,
              RiverBoat, HovercraftBoat, SwanBoat, PirateBoat)
