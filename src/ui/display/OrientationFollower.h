#pragma once

#include "platform/scene/Component.h"
#include "ui/display/DisplayOrientation.h"

// A component that lays its objects out for the way the screen is held: once when it starts, then on the first frame
// after each turn of the screen.
class OrientationFollower : public Component {
public:
    void OnStart() override;

protected:
    virtual void Apply(DisplayOrientation::DisplayOrientations orientation) = 0;

    DisplayOrientation::DisplayOrientations lastDeviceOrientation = DisplayOrientation::DisplayOrientations::Unknown;

private:
    void OnFrame() override;
    void Follow();
};
