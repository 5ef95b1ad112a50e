/*
 * Builds the circle as a line of points in the object's own space, so that it moves along with the
 * boat. OnStart takes the radius and alpha before the first Redraw; a later width change rebuilds
 * the whole line.
 */
#include "match/visuals/BoatLineRenderer.h"

#include "platform/physics/Collider.h"
#include "platform/render/Line.h"
#include "platform/render/Material.h"

void BoatLineRenderer::OnStart() {
    // Without a sphere collider the radius set on the component stays.
    if (const auto* sphere = Object().Find<SphereCollider>())
        sphereRadius = sphere->radius;
    lineColor.a = visibilityPercent;
    Redraw();
    ActivateCircle();
}

void BoatLineRenderer::SetLineWidth(float width) {
    lineWidth = width;
    Redraw();
}

void BoatLineRenderer::ActivateCircle() {
    if (circleRenderer)
        circleRenderer->SetEnabled(true);
}

void BoatLineRenderer::DisableCircle() {
    if (circleRenderer)
        circleRenderer->SetEnabled(false);
}

void BoatLineRenderer::Redraw() {
    if (!circleRenderer)
        return;
    Line& line = *circleRenderer;
    line.material = Material::Effect();
    line.startWidth = lineWidth;
    line.startColor = line.endColor = lineColor;
    line.isInWorldSpace = false;
    // One point more than segments, so that the last closes the circle on the first.
    line.points.clear();
    // The lower bound of 1 keeps a segment count of 0 from dividing by zero. With 4 segments the
    // step is a quarter turn, and five points are laid.
    const float step = 2 * pi / static_cast<float>(std::max(numSegments, 1));
    float angle = 0;
    for (int i = 0; i <= numSegments; ++i, angle += step)
        line.points.push_back({sphereRadius * std::cos(angle), 0, sphereRadius * std::sin(angle)});
}
