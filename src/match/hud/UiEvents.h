#pragma once

#include "platform/base/Describe.h"

// The match HUD's banners, by the values that content and rules share. Playtests name a banner by its value's name.
enum class UiEvents {
    GameStart = 0,
    SizeUpBoat = 2,
    SizeUpShark = 3,
    Shipwrecked = 4,
    Eaten = 5,
    WinBoat = 6,
    WinShark = 7,
    TimesUp = 8,
    RespawnIn = 11,
    MordaxSelect = 13,
    FinishLeaderBoard = 14,
    StartTimer = 16,
    HuntMordax = 19,
    MinuteLeft = 20,
    HalfMinuteLeft = 21,
    FinalTimer = 22,
    TenLeft = 23,
    Letterbox = 25,
    LastSeconds = 27,
    FingerDrag = 28,
    MatchPlacement = 29,
    RewardedAdToast = 30,
    GameStartMordax = 31,
};
DESCRIBE_ENUM(UiEvents, GameStart, SizeUpBoat, SizeUpShark, Shipwrecked, Eaten, WinBoat, WinShark, TimesUp, RespawnIn,
              MordaxSelect, FinishLeaderBoard, StartTimer, HuntMordax, MinuteLeft, HalfMinuteLeft, FinalTimer, TenLeft,
              Letterbox, LastSeconds, FingerDrag, MatchPlacement, RewardedAdToast, GameStartMordax)
