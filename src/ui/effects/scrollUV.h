#pragma once

#include "platform/scene/Component.h"

class MeshRenderer;

// Slides the texture of its object's mesh with the game's clock, so that every copy slides in step.
class scrollUV : public Component {
public:
    float ScrollU = 0, ScrollV = 0; // Texture widths a second.

    void OnStart() override;

private:
    void OnFrame() override;

    Handle<MeshRenderer> target;
};
