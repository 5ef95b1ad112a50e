#pragma once

#include "platform/base/DateTime.h"

#include <cmath>

// Seconds between two stamps, to two decimals with halves to even, as every timing that a match reports.
inline float RoundedSeconds(DateTime from, DateTime to) {
    return static_cast<float>(std::nearbyint((to - from).count() * 100) / 100);
}
