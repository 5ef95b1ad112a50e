#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

class Camera;

// Sets its object at a fixed angle that suits the game's camera, and may keep a label turned toward that camera.
class FaceCamera : public Component {
public:
    Vec3 initialRotation{-28, 141, 0}; // Euler angles in degrees, in the world.
    Handle<SceneObject> Canvas;        // What turns toward the camera.
    bool updateEveryFrame = false;

    void OnStart() override;

private:
    void OnFrame() override;

    Handle<Camera> playerCamera; // The main camera's, found as it starts.
};
