#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>

class PickUp;
enum class PowerUpType;
enum class ThreatLevel;

// More records of a Mordax-mode run, carried by GameEvents like its own.
struct MordaxModeEvents {
    struct ThreatUpdate {
        int32_t threatAmount = 0;
    };
    struct ThreatLevelUp {
        int32_t level = 0;
        ThreatLevel threat{};
    };
    struct CountStaticWeight {
        int32_t weight = 0;
        Handle<PickUp> pickup;
    };
    // The shark's level index, told as it starts and at each change.
    struct SharkLevel {
        int32_t level = 0;
    };
    struct LevelUp {
        float oldSize = 0;
        float newSize = 0;
        bool fromBoost = false;
    };
    struct PowerUpGained {
        PowerUpType type{};
        Vec3 powerUpPos;
    };
    struct MagnetActivated {
        Handle<SceneObject> target;
    };
    struct MagnetDeactivated {};
    struct TsunamiDistanceCheck {
        Vec3 origin;
        float maxDist = 0;
    };
};
