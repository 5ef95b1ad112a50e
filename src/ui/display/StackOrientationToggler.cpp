#include "ui/display/StackOrientationToggler.h"

#include "platform/widgets/LayoutGroups.h"

using DisplayOrientation::DisplayOrientations;

void StackOrientationToggler::OnStart() {
    Apply();
}

void StackOrientationToggler::OnFrame() {
    if (DisplayOrientation::CurrentDisplayOrientation() != lastDeviceOrientation)
        Apply();
}

void StackOrientationToggler::Apply() {
    lastDeviceOrientation = DisplayOrientation::CurrentDisplayOrientation();
    const bool isLandscape = lastDeviceOrientation == DisplayOrientations::Landscape;
    if (stack)
        stack->isRow = isLandscape;
    for (const Sizes& sized : sizes)
        if (sized.rect)
            sized.rect->SetSizeDelta(isLandscape ? sized.landscape : sized.portrait);
}
