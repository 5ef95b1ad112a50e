#pragma once

#include "platform/scene/Component.h"

class SceneObject;

// The match camera, which follows an avatar from behind and above.
class FollowCam : public Component {
public:
    Handle<SceneObject> target;
    float zOffset = 0; // World units behind the target; more negative is farther.

    void TargettoFollow(Handle<SceneObject> newTarget) { target = newTarget; }
    // Eases the z offset by z; x and y are ignored.
    void AddToOffset(float x, float y, float z);
    Routine LerpOffsets(float newOffZ);
};
