#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

// Turns its object steadily.
class Rotator : public Component {
public:
    enum class Space { Self, World };

    Vec3 rotationSpeed; // Degrees a second about each axis.
    Space rotationSpace = Space::Self;

private:
    void OnFrame() override;
};
