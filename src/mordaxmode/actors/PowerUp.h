#pragma once

#include "platform/scene/Component.h"

// The root of a power-up that the shark can collect. It deactivates its own object when it is done, which frees it
// for the power-up pool.
class PowerUp : public Component {};
