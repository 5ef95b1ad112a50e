#pragma once

#include "platform/math/Vec2.h"
#include "ui/display/OrientationFollower.h"

#include <vector>

class StackLayout;
class WidgetRect;

// Lays a stack out as a row in landscape and as a column in portrait, and gives each listed rectangle the size that
// suits the way the screen is held, such as the window that holds the stack. A square screen takes the portrait
// layout.
class StackOrientationToggler : public OrientationFollower {
public:
    struct Sizes {
        Handle<WidgetRect> rect;
        Vec2 portrait, landscape;
    };

    Handle<StackLayout> stack;
    std::vector<Sizes> sizes;

private:
    void Apply(DisplayOrientation::DisplayOrientations orientation) override;
};
