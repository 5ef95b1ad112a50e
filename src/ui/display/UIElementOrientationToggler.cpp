#include "ui/display/UIElementOrientationToggler.h"

#include "platform/scene/SceneObject.h"

using DisplayOrientation::DisplayOrientations;

void UIElementOrientationToggler::OnStart() {
    Apply();
}

void UIElementOrientationToggler::OnFrame() {
    if (DisplayOrientation::CurrentDisplayOrientation() != lastDeviceOrientation)
        Apply();
}

void UIElementOrientationToggler::Apply() {
    lastDeviceOrientation = DisplayOrientation::CurrentDisplayOrientation();
    if (lastDeviceOrientation == DisplayOrientations::Square)
        return;
    const bool isLandscape = lastDeviceOrientation == DisplayOrientations::Landscape;
    for (const ElementCouple& couple : elementCouples) {
        if (couple.landscapeElement)
            couple.landscapeElement->SetActive(isLandscape);
        if (couple.portraitElement)
            couple.portraitElement->SetActive(!isLandscape);
    }
}
