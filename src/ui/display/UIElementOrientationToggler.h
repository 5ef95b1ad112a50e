#pragma once

#include "platform/scene/Component.h"
#include "ui/display/DisplayOrientation.h"

#include <vector>

// Shows one of each pair of objects, whichever suits the way the screen is held. A square screen changes nothing.
class UIElementOrientationToggler : public Component {
public:
    struct ElementCouple {
        Handle<SceneObject> portraitElement;
        Handle<SceneObject> landscapeElement;
    };

    std::vector<ElementCouple> elementCouples;

    void OnStart() override;

private:
    void OnFrame() override;
    void Apply();

    DisplayOrientation::DisplayOrientations lastDeviceOrientation = DisplayOrientation::DisplayOrientations::Unknown;
};
