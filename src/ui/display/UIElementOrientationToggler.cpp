/*
 * Switches the two objects of each couple on and off as opposites; either may be missing.
 */
#include "ui/display/UIElementOrientationToggler.h"

#include "platform/scene/SceneObject.h"

using DisplayOrientation::DisplayOrientations;

void UIElementOrientationToggler::Apply(DisplayOrientations orientation) {
    // Without this return a square screen would count as not landscape and bring up the portrait
    // elements.
    if (orientation == DisplayOrientations::Square)
        return;
    const bool isLandscape = orientation == DisplayOrientations::Landscape;
    for (const ElementCouple& couple : elementCouples) {
        if (couple.landscapeElement)
            couple.landscapeElement->SetActive(isLandscape);
        if (couple.portraitElement)
            couple.portraitElement->SetActive(!isLandscape);
    }
}
