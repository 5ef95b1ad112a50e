#pragma once

#include "platform/scene/SceneObject.h"

// Keeps one object's own active flag in step with another's, each frame while its own object is active.
class EnabledConstraint : public Component {
public:
    Handle<SceneObject> parent;
    Handle<SceneObject> child;
    bool active = false;

private:
    void OnFrame() override;
};
