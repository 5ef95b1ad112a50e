#pragma once

#include "platform/scene/Component.h"

// Swings its object about y, from 0 to -rotAmount and back, as a sign or a flag in the wind.
class PingPongRotate : public Component {
public:
    float rotAmount = 0; // Degrees.
    float speed = 0;     // Degrees a second.

private:
    void OnFrame() override;
};
