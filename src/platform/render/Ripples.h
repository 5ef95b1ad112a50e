#pragma once

#include "platform/render/Texture.h"

// The sea's patterns, which tile.
struct SeaPatterns {
    // Red is a soft noise for the shading, green and alpha tilt the surface for glints, and blue is a web of cell
    // edges, 1 along them.
    std::shared_ptr<Texture> ripples;
    // The ripples' red again, in a quarter of the texels, for the broad patches of lighter and darker water. Those
    // are always seen larger than its texels, so it has no mipmaps, and a software renderer reads it in one go
    // instead of blending two sizes.
    std::shared_ptr<Texture> patches;
};

SeaPatterns MakeSeaPatterns();
