#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "ui/display/DisplayOrientation.h"

#include <vector>

class StackLayout;
class WidgetRect;

// Lays a stack out as a row in landscape and as a column in portrait, and gives each listed rectangle the size that
// suits the way the screen is held, such as the window that holds the stack. A square screen takes the portrait
// layout.
class StackOrientationToggler : public Component {
public:
    struct Sizes {
        Handle<WidgetRect> rect;
        Vec2 portrait, landscape;
    };

    Handle<StackLayout> stack;
    std::vector<Sizes> sizes;

    void OnStart() override;

private:
    void OnFrame() override;
    void Apply();

    DisplayOrientation::DisplayOrientations lastDeviceOrientation = DisplayOrientation::DisplayOrientations::Unknown;
};
