#pragma once

#include "platform/render/DrawList.h"

#include <deque>

// A level ribbon along the path that its object has taken. The start is at the object, and the end is what is about
// to expire. The texture's x runs across the ribbon; its y runs along it and stays put in the world.
class Trail final : public DrawSource {
public:
    std::shared_ptr<Material> material; // None is plain colour.
    float lifetime = 1;
    float startWidth = 1, endWidth = 1; // World units, whatever the object's scale.
    float widthMultiplier = 1;
    Color startColor, endColor = Color::white.WithAlpha(0);
    float textureLength = 2;            // In multiples of `widthMultiplier`.
    float pointSpacing = 2;             // World units.
    float breakDistance = 25;           // A longer move in one step is a jump, and leaves no ribbon.
    std::optional<float> surfaceHeight; // Lays it on the water at this height, as a wake.
    bool isEmitting = true;

    void Clear() { points.clear(); }
    bool IsEmpty() const { return points.empty(); }

    void OnDisable() override;
    DrawStage Stage() const override { return surfaceHeight ? DrawStage::Surface : DrawStage::World; }
    void Draw(DrawList& list, const CameraView& view) override;

private:
    struct Point {
        Vec3 position;
        double time = 0;
        float travelled = 0;
        bool startsRibbon = false;
    };

    void OnLateFrame() override;
    Point Head() const;

    std::deque<Point> points; // Oldest first.
    bool wasEmitting = false;
};
