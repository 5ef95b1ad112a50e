#pragma once

#include "platform/scene/Component.h"

// Hides its object, or destroys it, a while after each time it is enabled: shown again, it hides again.
class DisableTimed : public Component {
public:
    float disableAfterSeconds = 0; // Of game time.
    bool destroy = false;

    void OnEnable() override;
};
