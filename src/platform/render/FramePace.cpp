#include "platform/render/FramePace.h"

#include "platform/base/Resettable.h"

#include <algorithm>

namespace {

Resettable<int> mostFramesPerSecond{0};

} // namespace

namespace FramePace {

int MostFramesPerSecond() {
    return mostFramesPerSecond;
}

void SetMostFramesPerSecond(int framesPerSecond) {
    mostFramesPerSecond = std::max(0, framesPerSecond);
}

int StepsPerFrame(int stepsPerSecond) {
    const int most = mostFramesPerSecond;
    if (most <= 0 || most >= stepsPerSecond)
        return 1;
    // Rounded up, so that the pace is never passed.
    return (stepsPerSecond + most - 1) / most;
}

} // namespace FramePace
