#pragma once

#include "core/events/StaticBus.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>

enum class CameraShakeType;

// The bus of a Mordax-mode run, opened when the run's manager wakes and disposed when it ends. The parts of the run
// that must not know each other exchange these records through it, and those of MordaxModeEvents.
struct GameEvents : StaticBus<GameEvents> {
    struct Death {
        Handle<SceneObject> victim;
        bool wasEliminated = false;
        int32_t LevelRequirement = 0; // the shark level that the victim needed
    };
    struct SpawnCoins {
        int32_t coinSpawnAmount = 0;
        float coinSpawnChance = 0;
        Handle<SceneObject> victim; // where the coins come from
    };
    struct ScoreUpdate {
        int32_t score = 0;
    };
    struct CoinUpdate {
        int32_t coinAmount = 0;
    };
    struct CameraShake {
        CameraShakeType type{};
    };
    struct HealthUpdate {
        int32_t heal = 0;
    };
    struct GameStart {
        int32_t gameTime = 0; // seconds
    };
    struct GameOver {};
    struct GamePaused {};
    struct GameResumed {};
    struct DeactivateOBTrails {};
    struct SunkenChest {};
};
