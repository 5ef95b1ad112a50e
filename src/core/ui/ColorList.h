#pragma once

#include "platform/math/Color.h"

#include <map>

// A palette that content fills, keyed by an enumeration.
template <class TKey>
struct ColorList {
    std::map<TKey, Color> colorList;
};
