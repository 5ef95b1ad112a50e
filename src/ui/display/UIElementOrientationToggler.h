#pragma once

#include "ui/display/OrientationFollower.h"

#include <vector>

// Shows one of each pair of objects, whichever suits the way the screen is held. A square screen changes nothing.
class UIElementOrientationToggler : public OrientationFollower {
public:
    struct ElementCouple {
        Handle<SceneObject> portraitElement;
        Handle<SceneObject> landscapeElement;
    };

    std::vector<ElementCouple> elementCouples;

private:
    void Apply(DisplayOrientation::DisplayOrientations orientation) override;
};
