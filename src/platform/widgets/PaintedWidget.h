#pragma once

#include "platform/math/Color.h"
#include "platform/widgets/WidgetRect.h"

class WidgetPainter;

// A widget that draws something in its rectangle; an object has at most one. Disabling it hides only its own drawing.
// It lets the pointer through, unless its rectangle blocks it.
class PaintedWidget : public Widget {
public:
    Color color;
    // Multiplies the colour toward the bottom edge, for a gradient.
    Color lowerTint;

    virtual void Paint(WidgetPainter& painter) = 0;
};
