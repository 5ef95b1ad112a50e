#pragma once

#include "apps/autopilot/RunAutopilot.h"
#include "platform/base/Handle.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <optional>

class ActionButton;
class Player;
class PlayerBehavior;
class SharkTargetBehavior;

// Plays the own avatar of a match, or the shark of a run, as a fair player would, through the same stick and fire
// button that a player's gamepad reaches. In a match it knows only what the screen shows and where the arrow at its
// edge points: a boat hunts the opening shark, eats swimmers and keeps Mordax at the range of its gun; Mordax chases
// the nearest boat in sight; with nothing in sight either circles the middle of the sea. The special goes off when it
// is ready and has something to hit. A run is played by RunAutopilot. It draws on no random source, so a seeded game
// plays the same with it.
class Autopilot {
public:
    // Looks at the run or the match and queues this step's input; does nothing outside them.
    void Drive();
    // Lets the stick go.
    void Release();

private:
    struct Aim {
        Vec3 toward;
        bool fire = false;
    };

    std::optional<Aim> BoatAim(const PlayerBehavior& self);
    std::optional<Aim> MordaxAim(const PlayerBehavior& self) const;
    // The nearest swimmer on the screen, away from `avoid`.
    std::optional<Vec3> NearestPickup(Vec3 from, bool asMordax, const PlayerBehavior* avoid) const;
    void DriveRun(const Player& shark);
    void Refresh();
    void Steer(Vec2 tilt);

    RunAutopilot run;
    Handle<ActionButton> actions;
    Handle<SharkTargetBehavior> openingShark;
    int stepsToRefresh = 0;           // What the match holds is looked up again only now and then.
    bool leavingOpeningShark = false; // Its gun lost the opening shark, so the boat swims out to come in again.
    bool hasPad = false;
    Vec2 lastTilt;
};
