#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "ui/display/ResolutionManager.h"

#include <vector>

struct ScaleByAspectRatio {
    AspectRatio ratio = AspectRatio::_16x9;
    Vec2 scale{1, 1};
    Vec2 portraitScale{1, 1}; // Used instead when the scaler says it is laid out for portrait.
};

// Scales its widget to suit the shape of the screen, as it starts.
class ResolutionScaler : public Component {
public:
    std::vector<ScaleByAspectRatio> scalesByRatio; // The first for the class counts; without one, nothing changes.
    bool forceRatio = false;
    AspectRatio forcedRatio = AspectRatio::_16x9; // Counts instead of the screen's own class when forced.
    bool isPortrait = false;

    void Scale();

    void OnStart() override { Scale(); }
};
