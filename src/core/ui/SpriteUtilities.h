#pragma once

#include "platform/render/Sprite.h"

#include <string>

namespace SpriteUtilities {

// The whole texture that is registered under the path, pivoted at its lower left corner, 100 pixels to a unit. For a
// path with no texture, a warning where logging is allowed and no sprite.
Sprite CreateSpriteFromResources(const std::string& path);

} // namespace SpriteUtilities
