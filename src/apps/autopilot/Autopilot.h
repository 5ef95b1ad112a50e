#pragma once

#include "platform/base/Handle.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <optional>

class ActionButton;
class PlayerBehavior;
class SharkTargetBehavior;

// Plays the own avatar of a match as a fair player would, through the same stick and fire button that a player's
// gamepad reaches: a boat hunts the opening shark, eats swimmers and keeps Mordax at the range of its gun; Mordax
// chases the nearest boat. The special goes off when it is ready and has something to hit. It draws on no random
// source, so a seeded game plays the same with it.
class Autopilot {
public:
    // Looks at the match and queues this step's input; does nothing outside a match.
    void Drive();
    // Lets the stick go.
    void Release();

private:
    struct Aim {
        Vec3 toward;
        bool fire = false;
    };

    std::optional<Aim> BoatAim(const PlayerBehavior& self) const;
    std::optional<Aim> MordaxAim(const PlayerBehavior& self) const;
    std::optional<Vec3> NearestPickup(Vec3 from, const PlayerBehavior* avoid) const;
    void Refresh();
    void Steer(Vec2 tilt);

    Handle<ActionButton> actions;
    Handle<SharkTargetBehavior> openingShark;
    int stepsToRefresh = 0; // What the match holds is looked up again only now and then.
    bool hasPad = false;
    Vec2 lastTilt;
};
