/*
 * Keeps the clocks of the game in one resettable record, which the setters and Advance change and
 * the other functions only read. Advance works out the length of the new step from the rate, the
 * scale and the suspension; a changed scale therefore shows in Delta only from the next step on.
 */
#include "platform/scene/Time.h"

#include "platform/base/DateTime.h"
#include "platform/base/Resettable.h"

#include <algorithm>

namespace {

struct Clocks {
    int stepsPerSecond = 60;
    float scale = 1;
    bool isSuspended = false;
    int64_t stepCount = 0;
    double now = 0, realNow = 0;
    double delta = 1.0 / 60;
};
Resettable<Clocks> clocks;

} // namespace

namespace Time {

float Delta() {
    return static_cast<float>(clocks->delta);
}

double Now() {
    return clocks->now;
}

float RealDelta() {
    return 1.0f / static_cast<float>(clocks->stepsPerSecond);
}

double RealNow() {
    return clocks->realNow;
}

int64_t StepCount() {
    return clocks->stepCount;
}

float Scale() {
    return clocks->scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time can stand still but not run backwards.
    clocks->scale = std::max(0.0f, scale);
}

void SetSuspended(bool isSuspended) {
    clocks->isSuspended = isSuspended;
}

int TargetFrameRate() {
    return clocks->stepsPerSecond;
}

void SetTargetFrameRate(int stepsPerSecond) {
    // At least 1, because RealDelta and Advance divide by it.
    clocks->stepsPerSecond = std::max(1, stepsPerSecond);
}

void Advance() {
    const double stepLength = 1.0 / clocks->stepsPerSecond;
    // At 60 steps per second and a scale of 0.5, game time moves by 1/120 of a second while real
    // time and the calendar move by 1/60.
    clocks->delta = clocks->isSuspended ? 0 : stepLength * clocks->scale;
    clocks->now += clocks->delta;
    clocks->realNow += stepLength;
    ++clocks->stepCount;
    Calendar::Advance(TimeSpan(stepLength));
}

} // namespace Time
