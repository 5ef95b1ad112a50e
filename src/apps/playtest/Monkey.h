#pragma once

#include "platform/math/Random.h"
#include "platform/math/Vec2.h"

#include <optional>
#include <vector>

class SceneObject;

// Chooses what a careless player does next: a tap or a drag on something usable, or Back, from a seed of its own so
// that it never moves the game's random source. It leaves alone what would end the test rather than play it: the
// quit confirmation and anything that opens a link.
class Monkey {
public:
    struct Move {
        enum class Kind { Tap, Drag, Back } kind = Kind::Tap;
        Vec2 at;            // Screen pixels; for a tap or the start of a drag.
        Vec2 by;            // How far a drag goes.
        std::string widget; // What it aims at, for a report.
    };

    explicit Monkey(uint64_t seed) : random(seed) {}

    // Seconds of game time before the next move, as a player's hand hesitates.
    double Pause();
    // Nothing while nothing can be used.
    std::optional<Move> Next();

    // Widgets that a player could use now, less those that it leaves alone.
    static std::vector<SceneObject*> Candidates();
    static bool IsLeftAlone(const SceneObject& widget);

private:
    RandomSource random;
};
