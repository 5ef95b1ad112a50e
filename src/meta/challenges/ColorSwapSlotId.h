#pragma once

#include "platform/base/Describe.h"

// The colours a shark skin can be worn in. The numbers are stored, so they never change.
enum class ColorSwapSlotId { Default = 0, Color_1 = 1, Color_2 = 2, Color_3 = 3, Color_4 = 4, Color_5 = 5 };
DESCRIBE_ENUM(ColorSwapSlotId, Default, Color_1, Color_2, Color_3, Color_4, Color_5)
