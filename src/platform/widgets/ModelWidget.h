#pragma once

#include "platform/widgets/PaintedWidget.h"

// Lets 3D models stand inside a screen canvas. The meshes on the objects below it are drawn in its turn among the
// widgets, measured in layout units and seen straight on, and no camera draws them.
class ModelWidget final : public PaintedWidget {
public:
    void Paint(WidgetPainter& painter) override;
};
