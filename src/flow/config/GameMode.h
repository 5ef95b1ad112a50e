#pragma once

#include "platform/base/Describe.h"

// The names are stored, sent and put into room names, and the values never change.
enum class GameMode {
    Classic = 0,
    SharkOnly = 1,
    BoatOnly = 2,
    PrivateClassic = 3,
    Rampage = 4, // the single-player Mordax mode
};
DESCRIBE_ENUM(GameMode, Classic, SharkOnly, BoatOnly, PrivateClassic, Rampage)

enum class ConnectionMode {
    Quickmatch = 0,
    PrivateMatch = 1,
    SinglePlayer = 2,
};
DESCRIBE_ENUM(ConnectionMode, Quickmatch, PrivateMatch, SinglePlayer)
