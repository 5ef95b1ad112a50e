#pragma once

#include "platform/render/Texture.h"

// The sea's pattern, which tiles. Red is a soft noise for the shading, green and alpha tilt the surface for glints,
// and blue is a web of cell edges, 1 along them.
std::shared_ptr<Texture> MakeRipples();
