#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

class MeshRenderer;

// Keeps a model swimming in a lazy figure of eight on the lobby's water, beating its tail and leaning into the turns,
// so that the menu is never a still picture.
class LobbySwimmer : public Component {
public:
    Vec3 center;
    float width = 40, depth = 16; // World units across the loop.
    float lapSeconds = 24;
    float beatsPerSecond = 1.2f;
    float turnBend = 0.25f; // The body's curve at the sharpest turn, as a share of the spine.

    void OnStart() override;

private:
    void OnFrame() override;
    Vec3 PointAt(double lap) const;

    std::vector<Handle<MeshRenderer>> bodies;
    double startTime = 0;
};
