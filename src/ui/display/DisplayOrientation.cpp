/*
 * Sorts the screen by comparing its width with its height: 1080 by 1920 is Portrait, 1920 by 1080
 * is Landscape, and only exactly equal sides are Square.
 */
#include "ui/display/DisplayOrientation.h"

#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"

namespace DisplayOrientation {

DisplayOrientations CurrentDisplayOrientation() {
    const Screen& screen = Engine::Get<Screen>();
    return OrientationOf(screen.width, screen.height);
}

DisplayOrientations OrientationOf(int width, int height) {
    if (height < width)
        return DisplayOrientations::Landscape;
    if (width < height)
        return DisplayOrientations::Portrait;
    return DisplayOrientations::Square;
}

} // namespace DisplayOrientation
