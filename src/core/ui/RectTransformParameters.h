#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"

class WidgetRect;

// A snapshot of a widget rectangle's layout, to put back once another layout has been and gone.
struct RectTransformParameters {
    bool isSet = false;
    Vec3 position; // In the world.
    Quat rotation; // In the world.
    Vec3 localScale;
    Vec2 anchoredPosition, anchorMax, anchorMin, offsetMax, offsetMin, pivot, sizeDelta;

    RectTransformParameters() = default;
    explicit RectTransformParameters(const WidgetRect& rect);

    // Writes the values back in the order in which they were read, the size last, so that those that depend on each
    // other end as they were. Does nothing for a snapshot that was never taken.
    void CopyParametersInto(WidgetRect& rect) const;
};
