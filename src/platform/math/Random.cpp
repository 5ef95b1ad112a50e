/*
 * Turns a 64-bit state into whole numbers, floats and points. Every draw goes through Next, which
 * moves the state on, so the order and number of draws decide what follows.
 */
#include "platform/math/Random.h"

#include <random>

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomSource::Int(int min, int limit) {
    if (limit <= min)
        return min;
    // The span of two ints can exceed an int, so it is counted in 64 bits.
    const auto count = static_cast<uint64_t>(static_cast<int64_t>(limit) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomSource::Float(float min, float max) {
    // A float holds 24-bit whole numbers exactly, so the highest draw divides to exactly 1.
    constexpr uint64_t steps = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Next() & steps) / steps);
}

// Points outside the circle are drawn again, so the number of draws varies.
Vec2 RandomSource::InsideUnitCircle() {
    while (true)
        if (const Vec2 point{Float(-1, 1), Float(-1, 1)}; point.SqrLength() <= 1)
            return point;
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true)
        if (const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)}; point.SqrLength() <= 1)
            return point;
}

RandomSource& GameRandom() {
    static RandomSource source(std::random_device{}());
    return source;
}

void SeedGameRandom(uint64_t seed) {
    GameRandom() = RandomSource(seed);
}
