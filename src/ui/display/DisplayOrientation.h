#pragma once

#include "platform/base/Describe.h"

// Which way up the screen is held.
namespace DisplayOrientation {

// Unknown is never measured. It is where a watcher starts, so that its first look always sees a change.
enum class DisplayOrientations { Portrait = 0, Landscape = 1, Square = 2, Unknown = 3 };
DESCRIBE_ENUM(DisplayOrientations, Portrait, Landscape, Square, Unknown)

DisplayOrientations CurrentDisplayOrientation();
DisplayOrientations OrientationOf(int width, int height);

} // namespace DisplayOrientation
