/*
 * Adds a main camera high over the water and one object with light and sea, and returns pointers
 * to both.
 */
#include "content/scenes/SeaView.h"

#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/Water.h"
#include "platform/scene/Scenes.h"

SeaView AddSeaView(Scene& scene) {
    // Pitched 57 degrees down from a height of 100, the view's centre meets the water about 100 /
    // tan(57) = 65 ahead, at z = 5, close to the origin.
    SceneObject& camera = scene.Add("Main Camera", {.position = {0, 100, -60}, .rotation = Quat::Euler(57, 0, 0)});
    camera.tag = Camera::mainTag;
    camera.Add<Camera>().fieldOfView = 80;

    SceneObject& sea = scene.Add("Sea");
    sea.Add<Lighting>();
    sea.Add<Water>();
    return {&camera, &sea};
}
