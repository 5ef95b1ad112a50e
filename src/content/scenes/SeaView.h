#pragma once

class Scene;
class SceneObject;

// The open sea under the match camera's eye, lit as a bright day. Screens before the match stand over it.
struct SeaView {
    SceneObject* camera = nullptr;
    SceneObject* sea = nullptr;
};
SeaView AddSeaView(Scene& scene);
