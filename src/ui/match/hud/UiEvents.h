#pragma once

#include "platform/base/Describe.h"
#include "platform/base/Handle.h"

class SceneObject;

// The banners and pop-ups of the match HUD. Content lists them by these values, which never change.
enum class UiEvents {
    GameStart = 0,
    FirstToMordax = 1,
    SizeUpBoat = 2,
    SizeUpShark = 3,
    Shipwrecked = 4,
    Eaten = 5,
    WinBoat = 6,
    WinShark = 7,
    TimesUp = 8,
    MordaxDefeat = 9,
    scoreUp = 10,
    RespawnIn = 11,
    RespawnGo = 12,
    MordaxSelect = 13,
    FinishLeaderBoard = 14,
    Continue = 15,
    StartTimer = 16,
    StartGo = 17,
    NewMordax = 18,
    HuntMordax = 19,
    MinuteLeft = 20,
    HalfMinuteLeft = 21,
    FinalTimer = 22,
    TenLeft = 23,
    KillShot = 24,
    Letterbox = 25,
    Achievement = 26,
    LastSeconds = 27,
    FingerDrag = 28,
    MatchPlacement = 29,
    RewardedAdToast = 30,
    GameStartMordax = 31,
};
DESCRIBE_ENUM(UiEvents, GameStart, FirstToMordax, SizeUpBoat, SizeUpShark, Shipwrecked, Eaten, WinBoat, WinShark,
              TimesUp, MordaxDefeat, scoreUp, RespawnIn, RespawnGo, MordaxSelect, FinishLeaderBoard, Continue,
              StartTimer, StartGo, NewMordax, HuntMordax, MinuteLeft, HalfMinuteLeft, FinalTimer, TenLeft, KillShot,
              Letterbox, Achievement, LastSeconds, FingerDrag, MatchPlacement, RewardedAdToast, GameStartMordax)

// One banner as content registers it: the object that showing the banner activates.
struct AnimationHolder {
    UiEvents events = UiEvents::GameStart;
    Handle<SceneObject> animation;
};
