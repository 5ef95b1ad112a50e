#pragma once

#include "platform/render/Sprite.h"
#include "platform/widgets/PaintedWidget.h"

enum class ImageFill { Whole, Horizontal, Vertical, Radial };

// Shows a sprite, or without one a plain rectangle. A sprite with borders keeps its corners as it is stretched.
class ImageWidget final : public PaintedWidget {
public:
    Sprite sprite;
    // Fits the sprite inside the rectangle instead of stretching it.
    bool keepsAspect = false;
    // Layout units to a pixel of the borders. They shrink further where the rectangle is too small for them.
    float borderScale = 1;

    // Fills run to the right, upward or clockwise, unless backward.
    ImageFill fill = ImageFill::Whole;
    float fillAmount = 1; // 0..1
    bool fillsBackward = false;
    float fillStartAngle = 0; // Degrees clockwise from the top.

    void Paint(WidgetPainter& painter) override;
};
