#pragma once

#include "platform/math/Vec2.h"

// The surface that the game is shown on, whether or not a window stands behind it. A system of the engine.
// Screen positions are pixels from the bottom left corner.
struct Screen {
    int width = 540;
    int height = 960;

    // The 3D view is drawn at this fraction of the size and stretched; widgets always stay sharp.
    float viewScale = 1;
    // From 0 to 5. Chooses multisampling and particle counts.
    int qualityLevel = 5;
    bool neverSleeps = false;

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const { return Size().x / Size().y; }
};
