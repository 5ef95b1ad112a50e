/*
 * Draws through the painter's Model call and keeps no state.
 */
#include "platform/widgets/ModelWidget.h"

#include "platform/widgets/WidgetPainter.h"

void ModelWidget::Paint(WidgetPainter& painter) {
    painter.Model();
}
