/*
 * Copies the widget's rectangle into a portrait or a landscape snapshot on request, and while
 * running writes the matching snapshot back when the orientation changes. The rectangle is looked
 * up once, at the start, and without one the frames do nothing.
 */
#include "ui/display/RectTransformOrientationStateKeeper.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/WidgetRect.h"

using DisplayOrientation::DisplayOrientations;

void RectTransformOrientationStateKeeper::SavePortraitParameters() {
    portraitParameters = RectTransformParameters(Object().GetOrAdd<WidgetRect>());
}

void RectTransformOrientationStateKeeper::SaveLandscapeParameters() {
    landscapeParameters = RectTransformParameters(Object().GetOrAdd<WidgetRect>());
}

void RectTransformOrientationStateKeeper::OnStart() {
    rectTransform = Object().Find<WidgetRect>();
    lastDeviceOrientation = DisplayOrientation::CurrentDisplayOrientation();
}

void RectTransformOrientationStateKeeper::OnFrame() {
    const DisplayOrientations now = DisplayOrientation::CurrentDisplayOrientation();
    if (now == lastDeviceOrientation || !rectTransform)
        return;
    // Square is remembered as well but copies nothing, so the widget keeps its last layout.
    // Turning from Square to Portrait then counts as a change and copies the portrait snapshot.
    lastDeviceOrientation = now;
    if (now == DisplayOrientations::Portrait)
        portraitParameters.CopyParametersInto(*rectTransform);
    else if (now == DisplayOrientations::Landscape)
        landscapeParameters.CopyParametersInto(*rectTransform);
}
