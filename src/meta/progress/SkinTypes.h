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
