/*
 * Picks the radius by game mode and lays eight seats evenly on that circle at height 0.
 */
#include "match/pickups/RadialSpawning.h"

#include "flow/config/GameMode.h"

#include <cmath>

std::array<Vec3, 8> RadialSpawning::RadialSpawnLocations(GameMode mode) const {
    const bool hotPotato = mode == GameMode::Classic || mode == GameMode::PrivateClassic;
    const float radius = hotPotato ? hotPotatoRadius : mordaxModeRadius;
    std::array<Vec3, 8> seats;
    for (int i = 0; i < 8; ++i) {
        // The factor turns degrees into radians. With a radius of 10, seat 1 stands at about
        // (7.07, 0, 7.07) and seat 2 at (10, 0, 0).
        const float angle = static_cast<float>(i) * 45 * 0.017453292f;
        seats[i] = {radius * std::sin(angle), 0, radius * std::cos(angle)};
    }
    return seats;
}
