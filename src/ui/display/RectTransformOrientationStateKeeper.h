#pragma once

#include "core/ui/RectTransformParameters.h"
#include "platform/scene/Component.h"
#include "ui/display/DisplayOrientation.h"

class WidgetRect;

// Gives its widget one layout in portrait and another in landscape, from snapshots taken while laying it out.
class RectTransformOrientationStateKeeper : public Component {
public:
    RectTransformParameters portraitParameters; // One that was never taken changes nothing.
    RectTransformParameters landscapeParameters;

    // For laying out: each takes the widget's layout as it is now.
    void SavePortraitParameters();
    void SaveLandscapeParameters();

    void OnStart() override;

private:
    void OnFrame() override;

    Handle<WidgetRect> rectTransform;
    // Unknown until it starts, which then takes the orientation as it finds it and changes nothing.
    DisplayOrientation::DisplayOrientations lastDeviceOrientation = DisplayOrientation::DisplayOrientations::Unknown;
};
