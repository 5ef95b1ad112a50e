#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <iterator>
#include <stdexcept>

// Gives the same numbers for the same seed on every machine, which the standard distributions do not promise.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : state(seed) {}

    // From `min` up to but without `limit`; `min` when there is nothing in between.
    int Int(int min, int limit);
    // Both ends included.
    float Float(float min = 0, float max = 1);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    template <class List>
    decltype(auto) Pick(List&& list) {
        if (std::empty(list))
            throw std::out_of_range("cannot pick from an empty list");
        return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
    }

private:
    uint64_t Next();

    uint64_t state;
};

// The source that the rules draw on. Drawing, particles and sound keep a RandomSource of their own, so that a seed
// plays the same game whether or not anybody watches.
RandomSource& GameRandom();
void SeedGameRandom(uint64_t seed);
