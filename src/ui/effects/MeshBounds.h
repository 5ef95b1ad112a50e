#pragma once

#include "platform/scene/Component.h"

// Gives its mesh a box 10 units across for each unit of its object's scale, and 4800 tall, so that culling keeps a
// wide surface in view from anywhere above or below. The mesh is shared: every object that wears it gets that box.
class MeshBounds : public Component {
public:
    void OnStart() override;
};
