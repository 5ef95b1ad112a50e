#pragma once

#include "platform/render/DrawList.h"

// A band through a list of points that turns its face to the camera. It is closed if the last point is the first.
class Line final : public DrawSource {
public:
    std::vector<Vec3> points;
    bool isInWorldSpace = false;
    std::shared_ptr<Material> material; // None is plain colour.
    float startWidth = 1;               // World units, whatever the object's scale.
    std::optional<float> endWidth;      // The same as the start unless given.
    Color startColor, endColor;

    DrawStage Stage() const override { return DrawStage::World; }
    void Draw(DrawList& list, const CameraView& view) override;
};
