/*
 * Classes the screen by its width over its height, and sets the scale that the 3D view is drawn
 * at.
 */
#include "ui/display/ResolutionManager.h"

#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"

namespace ResolutionManager {

AspectRatio CurrentAspectRatio() {
    const Screen& screen = Engine::Get<Screen>();
    return AspectRatioOf(screen.width, screen.height);
}

AspectRatio AspectRatioOf(int width, int height) {
    // Measured in single precision, as the class limits were chosen for.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // Each test covers both ways up: 2400 x 1080 gives 2.22 and 1080 x 2400 gives 0.45, and both
    // belong here.
    if (ratio >= 2.0f || ratio <= 0.5f)
        return AspectRatio::_19_5x9;
    // 1920 x 1080 gives 1.78 and 1080 x 1920 gives 0.56, so both match; 1024 x 768 gives 1.33 and
    // falls through to _4x3.
    if (const double wide = ratio; wide >= 1.7 || wide <= 0.63)
        return AspectRatio::_16x9;
    return AspectRatio::_4x3;
}

void SetFullRes() {
    Screen& screen = Engine::Get<Screen>();
    screen.viewScale = 1;
    LogInfo("Current Resolution is {} x {}", screen.width, screen.height);
}

void SetHalfRes() {
    Screen& screen = Engine::Get<Screen>();
    screen.viewScale = 0.5f;
    // These sizes are for the log alone, and the screen keeps its own. Whole division drops an odd
    // pixel: 1125 is logged as 562.
    const int width = screen.width / 2, height = screen.height / 2;
    LogInfo("Current Resolution is {} x {}", width, height);
    LogInfo("Current Height is {} Current Width is {}", height, width);
}

} // namespace ResolutionManager
