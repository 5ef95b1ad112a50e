#pragma once

#include "platform/scene/Component.h"

// Keeps its object turned toward a target, while there is one.
class LookAt : public Component {
public:
    Handle<SceneObject> target;

private:
    void OnFrame() override;
};
