#pragma once

#include "core/events/StaticBus.h"

// Everything that the daily challenges count: what Mordax-mode runs eliminate and collect, how each run ended, and
// the claims of the challenge menu. The challenge tracker opens it when it wakes and is its only receiver.
struct DailyChallengeEvents : StaticBus<DailyChallengeEvents> {
    // A daily challenge's reward was claimed.
    struct FinishedAQuest {};

    struct SwimmerEliminated {};
    struct BattleShipEliminated {};
    struct PoliceBoatEliminated {};
    struct SailBoatEliminated {};
    struct PierEliminated {};
    struct BuildingEliminated {};
    struct FishingBoatEliminated {};

    // Coin pickups were collected; `amt` is how many count.
    struct coinCollected {
        int amt = 0;
    };
    struct powerUpCollected {};
    // Declared for the sunken chest, which publishes nothing.
    struct ChestFound {};

    // Published once by a run's end, in this order, before the challenges are saved.
    struct RampageMatchCompleted {};
    struct ScoreGoalReached {
        int score = 0;
    };
    struct SurviveTimeGoalReached {
        int finalTime = 0; // Seconds of the run clock.
    };
    struct DestructionGoalReached {
        float destructionPerc = 0;
    };
    struct MayhemGoalReached {
        float threatStars = 0;
    };
};
