#pragma once

#include "platform/render/DrawList.h"

// A soft oval on the ground below its object. It turns and scales with the object, and fades as that rises.
class BlobShadow final : public DrawSource {
public:
    Vec2 size{1, 1}; // Width and length, in local units.
    Color color = Color::Hex(0x04204A, 0.35f);
    float groundHeight = 0; // In the world.
    float fadeHeight = 60;  // It is gone when the object is this far above or below the ground.

    DrawStage Stage() const override { return DrawStage::Surface; }
    int DrawOrder() const override { return -1; }
    void Draw(DrawList& list, const CameraView& view) override;
};
