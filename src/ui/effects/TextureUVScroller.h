#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

class MeshRenderer;

// Slides the texture of its object's mesh, as running water or a conveyor.
class TextureUVScroller : public Component {
public:
    float speedX = 0.5f, speedY = 0.5f; // Texture widths a second.

    // How far it has slid, which only grows.
    float timeWentX = 0, timeWentY = 0;
    Vec2 texOffset;

    void OnStart() override;

private:
    void OnFrame() override;

    Handle<MeshRenderer> target; // Wears a material of its own, so that other users of the same one stay still.
};
