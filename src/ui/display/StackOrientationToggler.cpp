/*
 * Reduces the orientation to landscape or not, and sets the stack's direction and every listed
 * size from that; a missing stack or rectangle is skipped.
 */
#include "ui/display/StackOrientationToggler.h"

#include "platform/widgets/LayoutGroups.h"

void StackOrientationToggler::Apply(DisplayOrientation::DisplayOrientations orientation) {
    const bool isLandscape = orientation == DisplayOrientation::DisplayOrientations::Landscape;
    if (stack)
        stack->isRow = isLandscape;
    for (const Sizes& sized : sizes)
        if (sized.rect)
            sized.rect->SetSizeDelta(isLandscape ? sized.landscape : sized.portrait);
}
