#pragma once

// The match HUD's banners, by the values that content and rules share.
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
