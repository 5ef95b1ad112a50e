#pragma once

#include "platform/scene/Component.h"

// Destroys its object a while after it starts.
class DestroyTimed : public Component {
public:
    float destroyTime = 0; // Seconds of game time.

    void OnStart() override;
};
