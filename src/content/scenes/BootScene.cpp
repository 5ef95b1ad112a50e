/*
 * Builds the first scene: the services come first, then one object that carries the device setup,
 * the step to the next scene and the Android permissions.
 */
#include "content/scenes/BootScene.h"

#include "flow/boot/AndroidPermissions.h"
#include "flow/boot/DeviceManager.h"
#include "flow/boot/LobbyLoading.h"
#include "flow/services/GameServices.h"
#include "platform/scene/Scenes.h"

void BuildBootScene(Scene& scene) {
    AddServicesInitializer(scene);
    SceneObject& device = scene.Add("DeviceManager");
    device.AddWith<DeviceManager>([](DeviceManager& manager) { manager.targetFPS = 60; });
    device.Add<LobbyLoading>();
    device.Add<AndroidPermissions>();
}
