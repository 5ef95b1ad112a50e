#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Line;

// The flat circle on the water around a boat, at the radius of the sphere trigger on its object: the reach within
// which the boat collects and rams. The avatar colours it for its player and widens it at each boat level.
class BoatLineRenderer : public Component {
public:
    int numSegments = 128;
    float visibilityPercent = 1; // The alpha that the colour takes when the circle starts.
    float lineWidth = 0.5f;      // World units.
    Color lineColor;
    Handle<Line> circleRenderer; // Without one the circle is simply not drawn.
    bool renderSet = false;      // Nothing reads it.
    float sphereRadius = 0;

    void SetLineWidth(float width);
    // Shows at the next redraw, which the next width change brings.
    void SetColor(Color color) { lineColor = color; }
    void ActivateCircle();
    void DisableCircle();

    void OnStart() override;

private:
    void Redraw();
};
