#pragma once

#include "platform/render/Sprite.h"

// The pictures that the theme draws with, made once for each game. A system of the engine.
class ThemeArt {
public:
    ThemeArt();

    // A white rounded rectangle whose corners keep their radius however it is stretched; set an image's
    // borderScale to radius / cornerPixels.
    Sprite rounded;
    // A white disc, for knobs and dots.
    Sprite disc;

    static constexpr float cornerPixels = 48;

    // The borderScale that gives an image of the rounded sprite corners of that radius.
    static float BorderScale(float radius) { return radius / cornerPixels; }
};
