#pragma once

#include "platform/base/Describe.h"

// How hard the run has become, from its start to its last level.
enum class ThreatLevel { LevelOne = 0, LevelTwo = 1, LevelThree = 2, LevelFour = 3, LevelFive = 4 };
DESCRIBE_ENUM(ThreatLevel, LevelOne, LevelTwo, LevelThree, LevelFour, LevelFive)
