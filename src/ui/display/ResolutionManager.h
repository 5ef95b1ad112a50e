#pragma once

#include "platform/base/Describe.h"

// Classes of screen shape, as width to height either way up. The names end the file names of backgrounds made for
// each class, so they stay as they are.
enum class AspectRatio {
    _19_5x9 = 0,
    _16x9 = 1,
    _5x3 = 2,
    _16x10 = 3,
    _3x2 = 4,
    _4x3 = 5,
};
DESCRIBE_ENUM(AspectRatio, _19_5x9, _16x9, _5x3, _16x10, _3x2, _4x3)

// The shape of the screen, and the size that the 3D view is drawn at.
namespace ResolutionManager {

// Only tall phones, 16:9 and 4:3 are told apart; the other classes can only be named by content.
AspectRatio CurrentAspectRatio();
AspectRatio AspectRatioOf(int width, int height);

// Draw the 3D view at the screen's own size, or at half its width and height.
void SetFullRes();
void SetHalfRes();

} // namespace ResolutionManager
