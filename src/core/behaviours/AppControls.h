#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

#include <string>

// For demonstration scenes: dragging with the pointer turns a camera, and a button can load the next scene.
class AppControls : public Component {
public:
    std::string sceneName; // What LoadNextScene loads.
    bool cameraControl = false;
    Handle<SceneObject> camera;

    void LoadNextScene() const;
    // Turns the camera by the pointer's travel since the last step of the drag: a drag across the whole screen turns
    // it one degree about this object's up axis, against the drag, and a drag up the whole screen tilts it one degree
    // about its own right axis.
    void RotateCamera();

private:
    void OnFrame() override;

    // Where the pointer was at the last step of the drag. The origin stands for no drag, so a drag that starts
    // exactly at the bottom left corner turns nothing.
    Vec3 lastPosition;
};
