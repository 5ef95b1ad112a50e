/*
 * Finds the tagged main camera once, at the start, and sets the object's own rotation; the frames
 * after that turn only Canvas, and only while updateEveryFrame is set.
 */
#include "ui/effects/FaceCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

void FaceCamera::OnStart() {
    if (SceneObject* cameraObject = Scenes::FindByTag(Camera::mainTag))
        playerCamera = cameraObject->Find<Camera>();
    Object().SetRotation(Quat::Euler(initialRotation));
}

void FaceCamera::OnFrame() {
    // The camera may have gone with its scene.
    if (updateEveryFrame && Canvas && playerCamera)
        Canvas->LookAt(playerCamera->Object().Position());
}
