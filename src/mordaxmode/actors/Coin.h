#pragma once

#include "platform/scene/Component.h"

// A coin of the run, which a kill scatters and the shark collects.
class Coin : public Component {};
