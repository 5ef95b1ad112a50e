#pragma once

#include "platform/events/Handler.h"
#include "platform/scene/Routine.h"

#include <string>

namespace Utilities {

// Tries to fetch the address, and calls one of the two. It gives up after 10 s of game time if by then less than half
// of the answer has come. Start it on a component: the try ends with it.
Routine CheckConnection(std::string url, Action Success, Action Failed);

} // namespace Utilities
