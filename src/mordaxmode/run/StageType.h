#pragma once

#include "platform/base/Describe.h"

// The stages of Mordax mode. The values are stored and sent, so they never change.
enum class StageType {
    Corvale = 0,
    Mediterranean = 1,
    CorvaleHard = 2,
    Corvale_Alt = 3,
    Corvale_Onboarding = 4,
    MediterraneanHard = 5,
    Japan = 6,
    JapanHard = 7,
    None = 8,
};
DESCRIBE_ENUM(StageType, Corvale, Mediterranean, CorvaleHard, Corvale_Alt, Corvale_Onboarding, MediterraneanHard, Japan,
              JapanHard, None)
