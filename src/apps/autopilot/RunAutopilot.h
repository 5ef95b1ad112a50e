#pragma once

#include "platform/base/Handle.h"
#include "platform/math/Vec3.h"

#include <optional>
#include <vector>

class Collider;
class PickUp;
class Player;

// Plays the shark of a run as a fair player would, by deciding where its stick points and when it fires: toward the
// best meal it can eat, the nearest first but a static or a boat worth more before a swimmer, around the land by the
// navigation mesh, clear of the hunters that it cannot eat yet (by a wide berth only once it is hurt) and of their
// shots, taking power-ups, coins and the chest that come near, and with the super dash once the bar is full and a
// meal lies ahead. It draws on no random source, so a seeded game plays the same with it.
class RunAutopilot {
public:
    struct Aim {
        Vec3 toward;       // On the water; any length.
        bool fire = false; // The super dash.
    };

    // This step's aim; nothing while the shark cannot swim.
    std::optional<Aim> Decide(const Player& shark);

private:
    struct Meal {
        Handle<PickUp> pickup;
        float cost = 0; // The way there over the square root of its score: lower is better.
    };

    void Refresh(const Player& shark);
    bool IsEdible(const PickUp& pickup, int32_t level) const;
    bool IsDangerous(const PickUp& pickup, int32_t level) const;
    bool IsShadowed(Vec3 at, int32_t level) const;
    Meal Cost(const Handle<PickUp>& pickup, Vec3 from) const;
    void ChooseMeal(const Player& shark);
    std::optional<Vec3> NearestCollectible(Vec3 from) const;
    Vec3 Waypoint(Vec3 from, Vec3 goal);
    Vec3 Dodge(const Player& shark) const;
    // With a full bar and the meal straight ahead within the dash's reach.
    bool IsDashWorth(const Player& shark, Vec3 goal) const;
    Vec3 AroundLand(Vec3 from, Vec3 heading, float lookAhead) const;
    void WatchProgress(const Player& shark);

    std::vector<Handle<PickUp>> pickups;        // Everything in the stage that can be bitten, listed now and then.
    std::vector<Handle<Collider>> collectibles; // Coins, power-ups and a takeable chest near the shark.
    Handle<PickUp> meal;
    bool isBold = true;      // With health to spare it keeps less clear of the hunters.
    int32_t mealHealth = 0;  // As it was at the last step, to notice a bite.
    std::vector<Vec3> route; // The corners of the way to the meal.
    Vec3 routeGoal;
    int stepsToRefresh = 0, stepsToReroute = 0, stepsToFire = 0;
    double backOffUntil = 0; // After a bite that left the meal standing, the shark swings out to bite again.
    // A meal that the shark could not get at is left alone for a while.
    Handle<PickUp> givenUp;
    double givenUpUntil = 0;
    double escapeUntil = 0;
    Vec3 escapeHeading;
    Vec3 progressFrom;
    double progressSince = -1;
};
