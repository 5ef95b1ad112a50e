#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

// Shows a sprite in the world, in its object's x-y plane.
class SpriteRenderer final : public DrawSource {
public:
    Sprite sprite;
    Color color;
    bool flipX = false, flipY = false;
    int order = 0;

    DrawStage Stage() const override { return DrawStage::World; }
    int DrawOrder() const override { return order; }
    void Draw(DrawList& list, const CameraView& view) override;
};
