#pragma once

#include "platform/scene/Component.h"

class MeshRenderer;

// The arrow on the water that points the way the player steers the shark. It steps further out as the shark grows.
class WorldArrowView : public Component {
public:
    Handle<MeshRenderer> arrow;
    float defaultZOffset = 5; // World units that each growth moves the arrow.

    // Moves the arrow along its own -z axis.
    void OffsetZBy(float ZOffset);
    void OffsetZByDefault() { OffsetZBy(defaultZOffset); }
};
