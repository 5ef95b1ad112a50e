#include "ui/lobby/LobbySwimmer.h"

#include "platform/math/Scalar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <numbers>

void LobbySwimmer::OnStart() {
    for (MeshRenderer* body : Object().FindAllInChildren<MeshRenderer>())
        bodies.emplace_back(body);
    startTime = Time::Now();
}

void LobbySwimmer::OnFrame() {
    const double lap = (Time::Now() - startTime) / lapSeconds;
    const Vec3 here = PointAt(lap), ahead = PointAt(lap + 0.01), further = PointAt(lap + 0.02);
    Object().SetPosition(here);
    Object().LookAlong(ahead - here);

    // The sideways change of heading tells how hard it turns, and which way.
    const Vec3 heading = (ahead - here).Normalized(), nextHeading = (further - ahead).Normalized();
    const float turn = Cross(heading, nextHeading).y;
    const float beat = static_cast<float>((Time::Now() - startTime) * beatsPerSecond);
    for (const Handle<MeshRenderer>& body : bodies) {
        if (!body)
            continue;
        body->swayPhase = beat;
        body->bend = std::clamp(turn * 20, -1.0f, 1.0f) * turnBend;
    }
}

Vec3 LobbySwimmer::PointAt(double lap) const {
    const double angle = lap * 2 * std::numbers::pi;
    return center + Vec3{static_cast<float>(std::sin(angle)) * width * 0.5f, 0,
                         static_cast<float>(std::sin(2 * angle)) * depth * 0.5f};
}
