#pragma once

#include <cstdint>

// The game advances in fixed steps, and both of its clocks count those steps, in seconds. Nothing here reads the wall
// clock, so a slow machine plays the same game and a test can run a minute in an instant.
namespace Time {

// Game time follows the scale, and stands still while suspended.
float Delta();
double Now();

// Real time always moves by one step length.
float RealDelta();
double RealNow();

int64_t StepCount();

// Allows for rounding, so that sixty steps of a sixtieth reach one second.
constexpr bool HasReached(double now, double moment) {
    return now >= moment - 1e-6;
}

float Scale();
void SetScale(float scale);

// For whatever covers the game, such as an ad. It leaves the game's own scale alone.
void SetSuspended(bool isSuspended);

int TargetFrameRate();
void SetTargetFrameRate(int stepsPerSecond);

// For the engine, at the start of each step.
void Advance();

} // namespace Time
